/*
 * Sets the defaults of an Outside so that a run can be repeated: the clock stands still at one
 * moment, the seeds start from 1, and addresses are dropped.
 */
#include "engine/platform/Outside.h"

#include <random>

#include "engine/platform/Analytics.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/Social.h"

const char* NameOf(Reachability reachability) {
    switch (reachability) {
        case Reachability::CarrierData: return "CarrierData";
        case Reachability::LocalNetwork: return "LocalNetwork";
        case Reachability::None: break;
    }
    return "None";
}

bool RemoteSettings::GetBool(const std::string& key, bool fallback) const {
    const auto entry = values.find(key);
    return entry == values.end() ? fallback : entry->second;
}

Outside::Outside()
    : wallClock([] { return DateTime(2030, 3, 4, 12); }),
      seeds(SeedsFrom(1)),
      host(std::make_shared<RecordingHost>()),
      analytics(std::make_shared<AnalyticsSink>()),
      social(std::make_shared<Social>()),
      openAddress([](const std::string&) {}) {}

std::function<std::uint32_t()> SeedsFrom(std::uint32_t seed) {
    // The generator is shared by pointer, so copies of the returned function draw from one
    // sequence and do not repeat each other's seeds.
    return [generator = std::make_shared<std::mt19937>(seed)] { return static_cast<std::uint32_t>((*generator)()); };
}
