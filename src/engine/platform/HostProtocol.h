#pragma once

#include <string>

#include "engine/platform/HostChannel.h"

// What a host that stands in for the Android one must know of its calls and messages.
namespace HostProtocol {

inline constexpr const char* kBridgeClass = "com.vexaplay.UBridge";
inline constexpr const char* kApplicationObject = "__vexaapplication__";

inline constexpr const char* kAdvertShown = "callback_didShowAdWithTag";
inline constexpr const char* kAdvertCompleted = "callback_didCompleteAdWithTag";
inline constexpr const char* kAdvertFailed = "callback_didFailToCompleteAdWithTag";
inline constexpr const char* kAdvertHidden = "callback_didHideAdWithTag";

inline bool AsksForAdvert(const HostCall& call) {
    return call.method.ends_with("AdAvailableForTag");
}

inline bool ShowsAdvert(const HostCall& call) {
    return call.method.ends_with("AdForTag");
}

inline bool ShowsRewardedAdvert(const HostCall& call) {
    return call.method == "ShowIncentivizedAdForTag";
}

// The message `method` about the advert that `call` asked to show, carrying that advert's tag.
inline HostMessage AdvertMessage(const HostCall& call, const char* method) {
    const HostText* tag = call.arguments.empty() ? nullptr : std::get_if<HostText>(&call.arguments.front());
    return {kApplicationObject, method, tag ? tag->value_or("") : ""};
}

}  // namespace HostProtocol
