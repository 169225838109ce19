#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

/// What a calendar and a wall clock show, to the millisecond, without a time zone.
class DateTime {
public:
    /// The first moment of the year 1.
    DateTime() = default;

    /// The device's clock, in its own time zone.
    static DateTime LocalNow();
    /// Reads "2024-03-09", "2024-03-09 17:05:00" or "2024-03-09 17:05:00.250".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads an RFC 1123 date: "Sat, 09 Mar 2024 17:05:00 GMT".
    static std::optional<DateTime> ParseRfc1123(std::string_view text);

    /// 00:00 of the same day.
    DateTime Date() const { return DateTime(std::chrono::floor<std::chrono::days>(time)); }
    DateTime operator+(std::chrono::milliseconds span) const { return DateTime(time + span); }
    bool operator==(const DateTime&) const = default;
    std::strong_ordering operator<=>(const DateTime&) const = default;

    /// "2024-03-09"
    std::string DateText() const;
    /// "2024-03-09 17:05:00.250"
    std::string Text() const;

private:
    using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;
    struct Fields;

    explicit DateTime(TimePoint time) : time(time) {}
    static std::optional<DateTime> From(const Fields& fields);

    TimePoint time = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
};
