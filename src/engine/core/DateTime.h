#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of wall-clock time, in ticks of 100 ns. It may be negative.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    static TimeSpan FromSeconds(double seconds);

    constexpr std::int64_t ticks() const { return _ticks; }
    constexpr double totalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }

    // The whole days, then what is left over in each smaller unit; all truncated toward zero.
    constexpr int days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int hours() const { return static_cast<int>(_ticks % kTicksPerDay / kTicksPerHour); }
    constexpr int minutes() const { return static_cast<int>(_ticks % kTicksPerHour / kTicksPerMinute); }
    constexpr int seconds() const { return static_cast<int>(_ticks % kTicksPerMinute / kTicksPerSecond); }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

// A reading of the local wall clock, in ticks since 1 January of year 1. The default is that first moment. It has no
// time zone, and arithmetic stops at the ends of the years 1 to 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    // Throws std::invalid_argument for a moment that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Reads what ToString() or ToDateString() wrote; a space may stand for the 'T'.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;      // 2030-03-04T12:00:00, in every locale
    std::string ToDateString() const;  // 2030-03-04

    constexpr std::int64_t ticks() const { return _ticks; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return TimeSpan(_ticks).hours(); }
    int minute() const { return TimeSpan(_ticks).minutes(); }
    int second() const { return TimeSpan(_ticks).seconds(); }
    // Midnight at the start of the same day.
    DateTime date() const { return DateTime(_ticks - _ticks % TimeSpan::kTicksPerDay); }

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    DateTime operator+(TimeSpan span) const;
    constexpr TimeSpan operator-(DateTime earlier) const { return TimeSpan(_ticks - earlier._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};
