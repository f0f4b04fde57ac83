/*
 * Keeps the real time of each key's last accepted click; a key's first click is accepted whatever
 * `seconds` is.
 */
#include "framework/util/ClickThrottle.h"

#include "engine/core/Time.h"

bool ClickThrottle::Pass(const std::string& key, float seconds) {
    const double now = Time::realNow();
    const auto [entry, isFirst] = _lastPassed.try_emplace(key, now);
    if (!isFirst && Time::HasReached(entry->second + seconds, now)) return false;
    entry->second = now;
    return true;
}
