#include "engine/platform/Address.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Strings.h"

bool IsRemoteAddress(std::string_view address) {
    // Desktops have many schemes that reach the disk, so the harmless ones are listed instead.
    constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "itms-apps://"};

    const std::string lower = ToLower(address);
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(lower, [](unsigned char each) { return std::iscntrl(each); });
}
