/*
 * Reads, builds and prints dates that are held as milliseconds on a time line without a zone. Both
 * parsers first compare the whole text with a fixed shape, then read numbers at fixed places and
 * leave it to `From` to refuse a date or time that does not exist. The shape has already settled
 * digits and length, so reading the numbers reports no errors.
 */
#include "engine/system/date_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>

#include <fmt/format.h>

namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Whether `text` follows `shape`, in which '#' stands for a digit and '?' for any character.
bool HasShape(std::string_view text, std::string_view shape) {
    // Texts of unequal length do not match, so a match also fixes the place of every field.
    return std::ranges::equal(text, shape, [](char c, char wanted) {
        return wanted == '#' ? c >= '0' && c <= '9' : wanted == '?' || c == wanted;
    });
}

/// 0 beyond the end of the text.
int NumberAt(std::string_view text, std::size_t start, std::size_t digits) {
    int number = 0;
    // A date alone has 10 characters, so its hour, looked for at 11, comes out as 0: midnight.
    if (start + digits <= text.size()) std::from_chars(&text[start], &text[start] + digits, number);
    return number;
}

}  // namespace

struct DateTime::Fields {
    int year, month, day, hour, minute, second, millisecond;
};

std::optional<DateTime> DateTime::From(const Fields& fields) {
    const auto date = chrono::year(fields.year) / fields.month / fields.day;
    // The calendar check must come before the conversion to days: 2024-02-29 passes, 2023-02-29
    // does not. The time needs no lower bounds, as the parsers read digits without a sign.
    if (fields.year < 1 || !date.ok()) return std::nullopt;
    if (fields.hour > 23 || fields.minute > 59 || fields.second > 59) return std::nullopt;
    return DateTime(chrono::sys_days(date) + chrono::hours(fields.hour) + chrono::minutes(fields.minute) +
                    chrono::seconds(fields.second) + chrono::milliseconds(fields.millisecond));
}

DateTime DateTime::LocalNow() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset, in seconds east of UTC with summer time included, is added to the time itself:
    // 12:00 UTC at two hours east is held as 14:00.
    return DateTime(chrono::floor<chrono::milliseconds>(now) + chrono::seconds(local.tm_gmtoff));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasShape(text, "####-##-##") && !HasShape(text, "####-##-## ##:##:##") &&
        !HasShape(text, "####-##-## ##:##:##.###")) {
        return std::nullopt;
    }
    return From({.year = NumberAt(text, 0, 4),
                 .month = NumberAt(text, 5, 2),
                 .day = NumberAt(text, 8, 2),
                 .hour = NumberAt(text, 11, 2),
                 .minute = NumberAt(text, 14, 2),
                 .second = NumberAt(text, 17, 2),
                 .millisecond = NumberAt(text, 20, 3)});
}

std::optional<DateTime> DateTime::ParseRfc1123(std::string_view text) {
    if (!HasShape(text, "???, ## ??? #### ##:##:## GMT")) return std::nullopt;
    // The weekday only has to be a known name; it is not compared with the date.
    if (std::ranges::find(kWeekdays, text.substr(0, 3)) == kWeekdays.end()) return std::nullopt;
    // An unknown name becomes month 13, which no calendar has.
    const auto monthIndex = std::ranges::find(kMonths, text.substr(8, 3)) - kMonths.begin();
    return From({.year = NumberAt(text, 12, 4),
                 .month = static_cast<int>(monthIndex) + 1,
                 .day = NumberAt(text, 5, 2),
                 .hour = NumberAt(text, 17, 2),
                 .minute = NumberAt(text, 20, 2),
                 .second = NumberAt(text, 23, 2)});
}

std::string DateTime::DateText() const {
    // Rounds down, also before 1970: an hour before that year is 1969-12-31, where cutting towards
    // zero would give 1970-01-01.
    const chrono::year_month_day date(chrono::floor<chrono::days>(time));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::string DateTime::Text() const {
    // `Date` rounds down, so the difference runs from 0 to just under 24 hours and is not
    // negative.
    const chrono::hh_mm_ss clock(time - Date().time);
    return fmt::format("{} {:02}:{:02}:{:02}.{:03}", DateText(), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}
