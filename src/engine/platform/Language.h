#pragma once

#include <string>
#include <string_view>

// The language of a locale ("zh", "TW") as one lower-case English word; "unknown" for one that is not listed.
std::string LanguageName(std::string_view code, std::string_view country);
