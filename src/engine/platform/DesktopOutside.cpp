/*
 * Gathers what a desktop computer offers the engine: folders, clock, seeds, language, network
 * state, web client, browser and sound. Language and network state are read once and kept as
 * values, while the clock and the browser opener go in as functions that run at each call. A data
 * folder that cannot be found is reported, and the start goes on without saving.
 */
#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>
#include <ctime>
#include <random>

#include "engine/audio/SoundDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Language.h"
#include "engine/platform/Outside.h"
#include "engine/platform/WebClient.h"

namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// SDL's folder names are the caller's to free, and end in a separator.
std::string TakeFolder(char* name) {
    const SdlOwned<char> owned(name, SDL_free);
    std::string folder = name ? name : "";
    // "/home/me/game/" becomes "/home/me/game", so that callers can append "/cache"; pop_back on
    // an empty string would be undefined.
    if (!folder.empty()) folder.pop_back();
    return folder;
}

DateTime LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset from UTC is added to the count itself, so the sum reads as local time: at UTC+2,
    // 10:00 gains 7200 seconds and gives 12:00.
    const std::chrono::duration<double> sinceEpoch = now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff);
    return DateTime(1970, 1, 1).AddSeconds(sinceEpoch.count());
}

std::string UserLanguage() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return "english";
    return LanguageName(locales->language, locales->country ? locales->country : "");
}

Reachability NetworkReachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::None;
    bool connected = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // One running interface besides loopback is enough; whether the internet can be reached
        // through it is not tested.
        connected |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return connected ? Reachability::LocalNetwork : Reachability::None;
}

// SDL starts the opener directly, with no shell in between.
void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) ReportError(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
}

}  // namespace

std::string AssetsBesideExecutable() {
    return TakeFolder(SDL_GetBasePath()) + "/assets";
}

Outside DesktopOutside(const std::string& appName) {
    Outside outside;
    outside.assetFolder = AssetsBesideExecutable();
    outside.dataFolder = TakeFolder(SDL_GetPrefPath("", appName.c_str()));
    if (outside.dataFolder.empty())
        ReportNotice(fmt::format("No data folder, so nothing is saved: {}", SDL_GetError()));
    // Without the check, a missing data folder would put the cache in "/cache" at the root of the
    // disk.
    if (!outside.dataFolder.empty()) outside.cacheFolder = outside.dataFolder + "/cache";
    outside.wallClock = LocalNow;
    outside.seeds = SeedsFrom(std::random_device()());
    outside.language = UserLanguage();
    outside.reachability = NetworkReachability();
    outside.web = std::make_shared<WebClient>();
    outside.openAddress = OpenInBrowser;
    outside.sound = SoundDevice::Open();
    return outside;
}
