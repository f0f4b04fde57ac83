/*
 * Takes the present moment from the engine's wall clock and derives date texts and differences
 * from it. Each difference is the second argument minus the first, so it is negative when they are
 * in reverse order.
 */
#include "framework/util/DateUtils.h"

#include <stdexcept>

#include "engine/Engine.h"

namespace {

DateTime ParseDate(std::string_view text) {
    if (const auto date = DateTime::Parse(text)) return *date;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a date");
}

}  // namespace

DateTime DateUtils::GetCurrentTime() {
    return Engine::Get().wallClock();
}

std::string DateUtils::GetDateToday() {
    return GetCurrentTime().ToDateString();
}

std::string DateUtils::GetDateTodayBeforeOrAfter(int day) {
    return GetCurrentTime().AddDays(day).ToDateString();
}

// From "2030-03-04" to "2030-03-06" gives 2, and the reverse gives -2.
int DateUtils::DiffDay(std::string_view dateBefore, std::string_view dateAfter) {
    return (ParseDate(dateAfter) - ParseDate(dateBefore)).days();
}

double DateUtils::DiffTimeSecond(DateTime before, DateTime after) {
    return (after - before).totalSeconds();
}

double DateUtils::TimePassed(DateTime startTime) {
    return DiffTimeSecond(startTime, GetCurrentTime());
}
