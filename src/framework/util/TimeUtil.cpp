/*
 * Keeps end times and counts in the save store under string keys, and works out remaining time
 * against the engine's wall clock. Moments go through SaveDateTime and GetDateTime, which must
 * agree on the text form.
 */
#include "framework/util/TimeUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/platform/SaveStore.h"

namespace {

SaveStore& Store() {
    return Engine::Get().store();
}

DateTime Now() {
    return Engine::Get().wallClock();
}

}  // namespace

TimeSpan TimeUtil::addToOneTime(double second, std::string_view key) {
    const DateTime now = Now();
    const DateTime end = now.AddSeconds(second);
    SaveDateTime(key, end);
    return end - now;
}

TimeSpan TimeUtil::getEffectTime(std::string_view key) {
    return std::max(GetEffectEndTime(key) - Now(), TimeSpan());
}

DateTime TimeUtil::GetEffectEndTime(std::string_view key) {
    // An empty text has to be caught here, because GetDateTime would throw for it.
    return Store().GetString(key).empty() ? DateTime() : GetDateTime(key, 0);
}

TimeSpan TimeUtil::GetEffectTime(DateTime startTime, DateTime endTime, DateTime effectEndTime) {
    // For a stretch from 10:00 to 12:00, an effect ending at 11:00 gives one hour, at 13:00 two
    // hours, and at 09:00 zero.
    return startTime >= effectEndTime ? TimeSpan() : std::min(endTime, effectEndTime) - startTime;
}

TimeSpan TimeUtil::getRefreshTime() {
    const DateTime now = Now();
    const DateTime stored = GetEffectEndTime(refreshTimeKey);
    // `now` is read once so that the comparison and the difference agree. With the stored moment
    // passed, a call at 22:00 stores the coming midnight and gives two hours.
    return (stored > now ? stored : getNewNextDay(now)) - now;
}

DateTime TimeUtil::getNewNextDay(DateTime nowTime) {
    const DateTime midnight = nowTime.date().AddDays(1);
    SaveDateTime(refreshTimeKey, midnight);
    return midnight;
}

DateTime TimeUtil::GetDateTime(std::string_view key, std::int64_t defaultTicks) {
    const std::string text = Store().GetString(key, std::to_string(defaultTicks));
    const char* end = text.data() + text.size();
    std::int64_t ticks = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    // `from_chars` stops at the first character that is no digit, so the second test is what
    // rejects "123abc".
    if (error != std::errc() || stop != end) {
        throw std::runtime_error(fmt::format("the stored \"{}\" is not a count of ticks: \"{}\"", key, text));
    }
    return DateTime(ticks);
}

void TimeUtil::SaveDateTime(std::string_view key, DateTime dateTime) {
    Store().SetString(key, std::to_string(dateTime.ticks()));
}

int TimeUtil::getRetainCount(std::string_view key, int defaultCount) {
    return Store().GetInt(key, defaultCount);
}

void TimeUtil::setRetainCount(std::string_view key, int count) {
    Store().SetInt(key, count);
}

void TimeUtil::subRetainCount(std::string_view key) {
    // A count not stored yet is taken as 0 and becomes -1.
    setRetainCount(key, SaturatingAdd(getRetainCount(key, 0), -1));
}
