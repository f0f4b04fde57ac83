#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"

// Timed effects and a daily refresh at local midnight, kept in the save store. A moment is stored as the decimal text
// of its ticks; reading any other text throws.
class TimeUtil {
public:
    static constexpr std::string_view doubleProduceEffectTimeKey = "DPETimeKey";
    static constexpr std::string_view refreshTimeKey = "RTimeKey";
    static constexpr std::string_view doubleProduceEffectRetainKey = "DPERetainKey";

    // Begins an effect that ends `second` seconds from now, and gives its length.
    static TimeSpan addToOneTime(double second, std::string_view key);
    // What is left of the effect; zero when there is none.
    static TimeSpan getEffectTime(std::string_view key);
    // The first of all moments when there is none.
    static DateTime GetEffectEndTime(std::string_view key);
    // How much of the stretch from `startTime` to `endTime` lies before the effect's end.
    static TimeSpan GetEffectTime(DateTime startTime, DateTime endTime, DateTime effectEndTime);

    // The time to the next refresh, which is set anew when the stored one has passed.
    static TimeSpan getRefreshTime();
    // Stores the midnight after `nowTime` as the next refresh.
    static DateTime getNewNextDay(DateTime nowTime);

    static DateTime GetDateTime(std::string_view key, std::int64_t defaultTicks);
    static void SaveDateTime(std::string_view key, DateTime dateTime);

    static int getRetainCount(std::string_view key, int defaultCount);
    static void setRetainCount(std::string_view key, int count);
    static void subRetainCount(std::string_view key);
};
