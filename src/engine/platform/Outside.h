#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"

class AnalyticsSink;
class HostChannel;
class Social;
class SoundDevice;
class WebClient;

enum class Platform { Android, Desktop };

enum class Reachability { None, CarrierData, LocalNetwork };
const char* NameOf(Reachability reachability);

// Switches that the publisher can set from afar.
struct RemoteSettings {
    std::map<std::string, bool> values;

    bool GetBool(const std::string& key, bool fallback) const;
};

// All that the engine knows of the world around it. The defaults touch nothing, and give the same run every time.
struct Outside {
    Outside();

    std::string packageId = "org.example.game";  // the name by which a store knows the app
    std::string assetFolder;
    std::string dataFolder;                // empty: nothing is saved
    std::string cacheFolder;               // for what can be fetched again; it may not exist yet
    std::function<DateTime()> wallClock;   // local time
    std::function<std::uint32_t()> seeds;  // a fresh seed at each call
    std::string language = "english";      // one lower-case word: "chinesesimplified", "french"
    Platform platform = Platform::Desktop;
    Reachability reachability = Reachability::None;
    RemoteSettings remoteSettings;
    std::shared_ptr<HostChannel> host;  // these three are never null
    std::shared_ptr<AnalyticsSink> analytics;
    std::shared_ptr<Social> social;
    std::shared_ptr<SoundDevice> sound;                   // null: silent
    std::shared_ptr<WebClient> web;                       // null: no network
    std::function<void(const std::string&)> openAddress;  // hands an address to the browser or the store
};

// A source of seeds that all follow from `seed`.
std::function<std::uint32_t()> SeedsFrom(std::uint32_t seed);

std::string AssetsBesideExecutable();

// This computer: the assets beside the executable, the user's data folder, and the real clock, language, network and
// sound device. The host is left for the caller to set.
Outside DesktopOutside(const std::string& appName);
