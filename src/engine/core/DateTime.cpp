/*
 * Converts between calendar fields and ticks of 100 ns counted from the start of year 1. The
 * constructor from fields and Parse share TicksOf as their check: the first throws when it gives
 * nothing, the second passes that on. Whatever is added goes through operator+ and the clamping
 * constructor, which keeps a moment within the years 1 to 9999.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days kEndDay = chrono::year{kLastYear + 1} / 1 / 1;
// The last tick of 9999, about 3.2e18: twice that still fits in 64 bits.
constexpr std::int64_t kMaxTicks = (kEndDay - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return kFirstDay + chrono::days{ticks / TimeSpan::kTicksPerDay};
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // These checks come first because chrono keeps a month or day in a small type, where 257 could
    // turn into 1.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // Turns away days such as 30 February, which pass the ranges above.
    if (!date.ok()) return std::nullopt;
    return (chrono::sys_days{date} - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime AddUnits(DateTime start, double count, std::int64_t ticksPerUnit) {
    // 1.5 hours become 1.5 * 3600 = 5400 seconds; a NaN count adds nothing.
    return start + TimeSpan::FromSeconds(count * TimeSpan(ticksPerUnit).totalSeconds());
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLimit = static_cast<double>(kMaxTicks);
    // Clamped before rounding, as llround has no defined result beyond 64 bits. As a double the
    // limit is one tick above kMaxTicks, which operator+ trims.
    return std::isnan(seconds) ? TimeSpan()
                               : TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit)));
}

DateTime::DateTime(std::int64_t ticks) : _ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) {
        throw std::invalid_argument(
            fmt::format("no such moment: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    _ticks = *ticks;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "####-##-##T##:##:##";
    // Either all 19 characters or the 10 before the 'T'; a bare date leaves the time fields at 0,
    // which is midnight.
    if (text.size() != kShape.size() && text.size() != kShape.find('T')) return std::nullopt;

    int fields[6] = {};
    int* field = fields;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kShape[i] == '#' && text[i] >= '0' && text[i] <= '9') {
            *field = *field * 10 + (text[i] - '0');
        } else if (kShape[i] != '#' && (text[i] == kShape[i] || (kShape[i] == 'T' && text[i] == ' '))) {
            ++field;
        } else {
            return std::nullopt;
        }
    }
    const auto ticks = TicksOf(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    return ticks ? std::optional(DateTime(*ticks)) : std::nullopt;
}

std::string DateTime::ToString() const {
    // Drops the fraction of a second, so Parse gives back the whole second.
    return fmt::format("{}T{:02}:{:02}:{:02}", ToDateString(), hour(), minute(), second());
}

std::string DateTime::ToDateString() const {
    return fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

int DateTime::year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddUnits(*this, seconds, TimeSpan::kTicksPerSecond);
}

DateTime DateTime::AddHours(double hours) const {
    return AddUnits(*this, hours, TimeSpan::kTicksPerHour);
}

DateTime DateTime::AddDays(double days) const {
    return AddUnits(*this, days, TimeSpan::kTicksPerDay);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // With the span clamped, the sum lies between about -3.2e18 and 6.4e18 and cannot overflow;
    // the constructor then clamps it to the calendar.
    return DateTime(_ticks + std::clamp(span.ticks(), -kMaxTicks, kMaxTicks));
}
