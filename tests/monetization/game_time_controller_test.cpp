/*
 * Tests the clock that takes the date from a web server's reply, turns it into Beijing time and
 * decides whether a start is the first of its day. A TLS server on loopback plays the web server,
 * so requests take real time while game time moves by frames. StartClock has the first answer, or
 * its failure, in hand when it returns; later requests run beside the frames and need
 * AwaitAnswers. Relaunch begins a new run with the same preferences file, which is how a second
 * launch is played.
 */
#include <thread>

#include "engine/system/preference_file.h"
#include "engine/system/preferences.h"
#include "framework/debug_options.h"
#include "monetization/game_time_controller.h"
#include "support/engine_test.h"
#include "support/tls/tls_server.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kLastStart = "lastTimeEnterGameToday";
constexpr const char* kNoon = "Date: Sat, 09 Mar 2024 12:00:00 GMT";

class DayClockTest : public EngineTest {
protected:
    // The answer is set before the run starts, so tests that don't care about it get noon GMT,
    // which is 20:00 in Beijing.
    DayClockTest() {
        server.Answer("200 OK", {kNoon});
        Relaunch(settings);
    }

    GameTimeController& StartClock() {
        // The host is set while the clock is being made, as it sends its first request on starting
        // up.
        auto& clock = Spawn<GameTimeController>([&](auto& made) { made.timeHost = server.Host(); });
        Step();
        return clock;
    }

    bool IsFirstStartAfter(const std::string& lastStart) {
        Relaunch(settings);
        // Must be stored before the clock starts, since the clock replaces it with the new start.
        Preferences::SetString(kLastStart, lastStart);
        StartClock();
        return GameTimeController::IsFirstTimeEnterGameToday;
    }

    // Expects that the start is taken from the device's clock and that one error is logged with
    // the given reason. `before` is read first, so a device time taken during the start cannot be
    // smaller.
    void ExpectFallback(const std::string& reason) {
        SCOPED_TRACE(reason);
        Relaunch(settings);
        logged.clear();
        const DateTime before = DateTime::LocalNow();
        EXPECT_FALSE(StartClock().IsGotInternetTime());
        EXPECT_GE(GameTimeController::TimeEnterGameToday.Value(), before);
        EXPECT_THAT(logged, ElementsAre(testing::ContainsRegex("GetBeiJingTime_ error.*" + reason)));
    }

    /// Steps frames until `done`, giving the server on loopback up to ten seconds of real time.
    bool RunInRealTimeUntil(const std::function<bool()>& done) {
        // Each pass steps a frame as well, so game time moves on while the real wait lasts.
        for (int left = 10000; left > 0 && !done(); --left) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    /// Until `count` requests have been answered or have failed.
    void AwaitAnswers(int count) {
        // Counts successes and errors alike, as both log lines contain this name.
        ASSERT_TRUE(RunInRealTimeUntil([&] { return CountLogged("GetBeiJingTime_") >= count; }));
    }

    // Must stay above `settings`: members are initialised in order, and the settings take their
    // certificate from the server.
    TlsServer server{TempFolder()};
    EngineSettings settings{
        .preferencesFile = TempFolder() / "preferences.json",
        .network = {.allowed = true, .timeout = 30s, .trustedCertificate = server.Certificate()}};
};

TEST_F(DayClockTest, RecordsTheStartInBeijingTimeAndRunsWithGameTime) {
    // Both listeners must be added before StartClock, which raises the events. The time arrives
    // first, so a listener for the end of the start can already use it.
    GameTimeController::OnGotInternetTime().Add(
        *this, [this] { heard.push_back(GameTimeController::Instance->Now().Text()); });
    GameTimeController::OnFinishedInit().Add(
        *this, [this](bool first) { heard.emplace_back(first ? "first" : "again"); });
    const GameTimeController& clock = StartClock();

    EXPECT_THAT(heard, ElementsAre("2024-03-09 20:00:00.000", "first"));
    // Read from the file itself, to show that the start is on disk while the game is still
    // running.
    EXPECT_EQ(PreferenceFile(settings.preferencesFile).Load().values,
              (PreferenceValues{{kLastStart, "2024-03-09 20:00:00.000"}}));

    Time::SetScale(0.5f);
    Run(24);
    // The clock follows scaled time: 24 s at half speed are 12 s.
    EXPECT_EQ(clock.Now().Text(), "2024-03-09 20:00:12.000");
    EXPECT_THAT(server.Requests(), ElementsAre("HEAD / HTTP/1.1"));
    EXPECT_EQ(CountLogged("GetBeiJingTime_ success"), 1);
}

TEST_F(DayClockTest, TheFirstAndLastPlausibleDatesCount) {
    // Beijing is eight hours ahead: 16:00 GMT on the last day of 1999 is midnight on 1 January
    // 2000. At the other end, 15:59:59 becomes 23:59:59 on the last day of 2199.
    server.Answer("200 OK", {"Date: Fri, 31 Dec 1999 16:00:00 GMT"});
    EXPECT_EQ(StartClock().Now().Text(), "2000-01-01 00:00:00.000");
    Relaunch(settings);
    server.Answer("200 OK", {"Date: Tue, 31 Dec 2199 15:59:59 GMT"});
    EXPECT_EQ(StartClock().Now().Text(), "2199-12-31 23:59:59.000");
}

TEST_F(DayClockTest, TheDateOfARedirectCounts) {
    server.Answer("301 Moved Permanently", {kNoon, "Location: /elsewhere"});
    EXPECT_EQ(StartClock().Now().Text(), "2024-03-09 20:00:00.000");
    // One request shows that the Location was not followed; the date came with the redirect
    // itself.
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(DayClockTest, AStartIsTheFirstOfItsDayOnlyStrictlyAfterMidnight) {
    // The start is at 20:00 on 9 March. A last start at that day's very midnight belongs to the
    // same day, one a millisecond earlier to the day before. A last start in the future gives
    // false, an unreadable one true.
    EXPECT_FALSE(IsFirstStartAfter("2024-03-09 00:00:00.000"));
    EXPECT_TRUE(IsFirstStartAfter("2024-03-08 23:59:59.999"));
    EXPECT_FALSE(IsFirstStartAfter("2030-01-01"));
    EXPECT_TRUE(IsFirstStartAfter("no date"));

    // 16:00 GMT is exactly midnight on 10 March in Beijing. That is not yet after midnight, so the
    // start still counts to the 9th.
    server.Answer("200 OK", {"Date: Sat, 09 Mar 2024 16:00:00 GMT"});
    EXPECT_FALSE(IsFirstStartAfter("2024-03-09 20:00:00.000"));
}

TEST_F(DayClockTest, EveryKindOfFailureFallsBackToTheDevice) {
    server.Answer("200 OK");
    ExpectFallback("no date");
    server.Answer("200 OK", {"Date: Sat, 99 Mar 2024 noon"});
    ExpectFallback("cannot be read");
    // The date is good here, but an error status rules the reply out.
    server.Answer("503 Service Unavailable", {kNoon});
    ExpectFallback("503");
    // From 2200 on in Beijing, or before 2000.
    for (const char* date :
         {"Fri, 31 Dec 9999 23:59:59 GMT", "Fri, 01 Jan 2500 00:00:00 GMT", "Tue, 31 Dec 2199 16:00:00 GMT",
          "Fri, 31 Dec 1999 15:59:59 GMT", "Thu, 01 Jan 1970 00:00:00 GMT"}) {
        server.Answer("200 OK", {fmt::format("Date: {}", date)});
        ExpectFallback("implausible");
    }

    server.FallSilent();
    // Short, because the start waits out the whole timeout.
    settings.network.timeout = 200ms;
    ExpectFallback("Timeout");

    server.Answer("200 OK", {kNoon});
    // Leaves out the server's certificate and restores the long timeout, so that the handshake is
    // what fails and not the wait.
    settings.network = {.allowed = true, .timeout = 30s};
    ExpectFallback("certificate");
}

// In Beijing that is already the year 10000, which the saved start could not hold.
TEST_F(DayClockTest, AServerAtTheEndOfTimeLeavesAStartThatTheNextLaunchReads) {
    server.Answer("200 OK", {"Date: Fri, 31 Dec 9999 23:59:59 GMT"});
    const DateTime before = DateTime::LocalNow();
    EXPECT_FALSE(StartClock().IsGotInternetTime());

    Relaunch(settings);
    StartClock();
    // The second launch must read back the device time saved by the first, which lies between
    // `before` and now.
    EXPECT_GE(GameTimeController::TimeLastEnterGame.Value(), before);
    EXPECT_LE(GameTimeController::TimeLastEnterGame.Value(), DateTime::LocalNow());
}

TEST_F(DayClockTest, AsksAgainEveryFiveGameSecondsUntilItIsAnswered) {
    // A reply without a date counts as a failure, so the clock keeps asking.
    server.Answer("200 OK");
    const GameTimeController& clock = StartClock();
    // Six seconds pass the five-second mark once, giving the second request. With time stopped,
    // ten more unscaled seconds bring no third.
    Run(6);
    AwaitAnswers(2);
    Time::SetScale(0);
    Run(10);
    EXPECT_EQ(server.Requests().size(), 2);

    server.Answer("200 OK", {kNoon});
    Time::SetScale(1);
    Run(5);
    AwaitAnswers(3);
    EXPECT_EQ(GameTimeController::DateTimeToStr(clock.Now()), "2024-03-09");
    // Four more intervals go by without a request, because the clock has its answer.
    Run(20);
    EXPECT_EQ(server.Requests().size(), 3);
}

TEST_F(DayClockTest, TheFramesGoOnWhileALaterRequestWaitsForItsAnswer) {
    settings.network.timeout = 2s;
    Relaunch(settings);
    // The first request gets a quick, useless reply, so that StartClock does not wait; silence
    // begins with the second.
    server.Answer("200 OK");
    const GameTimeController& clock = StartClock();
    server.FallSilent();
    Run(6);
    ASSERT_TRUE(RunInRealTimeUntil([&] { return server.Requests().size() == 2; }));
    Step(10);
    // One line is logged, for the first request. The second has reached the server, but its
    // outcome is still open after ten more frames.
    EXPECT_EQ(CountLogged("GetBeiJingTime_"), 1) << "the frames went on without the answer";
    AwaitAnswers(2);
    EXPECT_THAT(logged.back(), testing::HasSubstr("Timeout"));

    server.Answer("200 OK", {kNoon});
    Run(6);
    AwaitAnswers(3);
    EXPECT_EQ(GameTimeController::DateTimeToStr(clock.Now()), "2024-03-09");
}

TEST_F(DayClockTest, QuittingWhileALaterRequestWaitsLeavesTheSavedStart) {
    server.Answer("200 OK");
    StartClock();
    const std::string saved = Preferences::GetString(kLastStart, "");
    server.FallSilent();
    Run(6);
    ASSERT_TRUE(RunInRealTimeUntil([&] { return server.Requests().size() == 2; }));
    logged.clear();

    // Ends the run while the request is pending. It must neither log an outcome nor touch the
    // saved start.
    Relaunch(settings);
    EXPECT_EQ(Preferences::GetString(kLastStart, ""), saved);
    EXPECT_EQ(CountLogged("GetBeiJingTime_"), 0) << "the request was given up unheard";
}

TEST_F(DayClockTest, WithLocalTimeOnNothingIsSent) {
    // Has to be set before the clock starts, or the first request would already be out.
    DebugOptions::SetUseLocalTime(true);
    const DateTime before = DateTime::LocalNow();
    const GameTimeController& clock = StartClock();
    // Long enough for two retries, had the clock been waiting for an answer.
    Run(11);
    EXPECT_TRUE(clock.IsGotInternetTime());
    EXPECT_GE(clock.Now(), before);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(DayClockTest, TheFirstClockOutlivesItsSceneAndASecondRecordsNothing) {
    const Ref<GameTimeController> first = StartClock();
    // A single-mode load replaces the scene, so the first clock remains only because it is kept
    // across scenes, and the newcomer has to give way.
    Scenes::LoadAsync(
        "Next", [](Scene& scene) { scene.AddObject("Clock").Add<GameTimeController>(); }, LoadMode::Single);
    Step(2);
    EXPECT_THAT(Scenes::FindAll<GameTimeController>(), ElementsAre(first));
    // If the second clock had recorded a start, it would have found the first one on the same day
    // and turned this to false.
    EXPECT_TRUE(GameTimeController::IsFirstTimeEnterGameToday);
}

TEST_F(DayClockTest, PassingMidnightIsReportedOnce) {
    // One second before midnight in Beijing: 15:59:59 + 8 h = 23:59:59. Two seconds later it is
    // 00:00:01 on 10 March.
    server.Answer("200 OK", {"Date: Sat, 09 Mar 2024 15:59:59 GMT"});
    Preferences::SetString(kLastStart, "2024-03-09");
    Record(GameTimeController::OnChangeToNextDay(), "next day");
    GameTimeController& clock = StartClock();
    EXPECT_FALSE(clock.IsTimeToResetGame());

    Run(2);
    EXPECT_TRUE(clock.IsTimeToResetGame());
    // The call that reports the new day also saves it as the last start, so asking again finds the
    // same day and raises no second event.
    EXPECT_FALSE(clock.IsTimeToResetGame());
    EXPECT_THAT(heard, ElementsAre("next day"));
    EXPECT_EQ(Preferences::GetString(kLastStart), "2024-03-10 00:00:01.000");
}

}  // namespace
