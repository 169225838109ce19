/*
 * Checks DateTime's reading and writing of text against each other and against fixed dates, and
 * its local clock against the process's time zone.
 */
#include <gmock/gmock.h>

#include "engine/system/date_time.h"

namespace {

using namespace std::chrono_literals;

TEST(DateTimeTest, ReadsWhatItWritesAndCountsAcrossDays) {
    EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime());
    EXPECT_EQ((DateTime() + 25h).Text(), "0001-01-02 01:00:00.000");

    const DateTime evening = DateTime::Parse("2024-02-28 23:59:59.999").value();
    EXPECT_EQ(evening.Date().Text(), "2024-02-28 00:00:00.000");
    // 2024 is a leap year, so one millisecond past the end of 28 February is the 29th.
    EXPECT_EQ((evening + 1ms).DateText(), "2024-02-29");
    EXPECT_EQ(DateTime::Parse(evening.Text()), evening);
    EXPECT_EQ(DateTime::ParseRfc1123("Tue, 31 Dec 2024 17:05:09 GMT").value().Text(),
              "2024-12-31 17:05:09.000");
}

TEST(DateTimeTest, RefusesWhatIsNoDate) {
    for (const char* text : {"", "soon", "0000-01-01", "2023-02-29", "2024-13-01", "2024-01-01 24:00:00",
                             "2024-01-01 10:60:00", "2024-01-01 10:00", "2024-01-01x", "-024-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    for (const char* text : {"", "Sat, 09 Foo 2024 12:00:00 GMT", "Foo, 09 Mar 2024 12:00:00 GMT",
                             "Sat, 32 Mar 2024 12:00:00 GMT", "Sat, 09 Mar 2024 12:00:00 CET"}) {
        EXPECT_FALSE(DateTime::ParseRfc1123(text)) << text;
    }
}

TEST(DateTimeTest, TheDeviceClockFollowsTheTimeZone) {
    const auto nowIn = [](const char* zone) {
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ for certain only once this is called.
        tzset();
        return DateTime::LocalNow();
    };
    const DateTime before = nowIn("UTC0");
    // The sign in TZ counts westwards, so -8 is eight hours ahead of UTC. Readings in UTC before
    // and after bracket this one, however long the calls take.
    const DateTime eastern = nowIn("EAST-8");
    EXPECT_GE(eastern, before + 8h);
    EXPECT_LE(eastern, nowIn("UTC0") + 8h);
}

}  // namespace
