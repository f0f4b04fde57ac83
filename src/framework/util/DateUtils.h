#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

// Arithmetic on the device's local time.
class DateUtils {
public:
    static DateTime GetCurrentTime();
    // Both as "2030-03-04".
    static std::string GetDateToday();
    static std::string GetDateTodayBeforeOrAfter(int day);

    // Whole days, truncated toward zero. Throws when a text is no date.
    static int DiffDay(std::string_view dateBefore, std::string_view dateAfter);
    static double DiffTimeSecond(DateTime before, DateTime after);
    // In seconds.
    static double TimePassed(DateTime startTime);
};
