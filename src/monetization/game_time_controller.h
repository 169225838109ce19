#pragma once

#include <string>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/system/date_time.h"
#include "engine/system/https.h"

/// A clock in Beijing time that does not trust the device's, and that tells the first start of each day.
/// Until a web server has told it the time, it goes by the device.
class GameTimeController : public Component {
public:
    std::string timeHost;  ///< Any HTTPS server whose answers carry a date.

    static inline Ref<GameTimeController> Instance;
    static inline PerRun<DateTime> TimeEnterGameToday;
    static inline PerRun<DateTime> TimeLastEnterGame;
    static inline PerRun<DateTime> TimeNextResetGame;  ///< The midnight after the previous start.
    static inline PerRun<bool> IsFirstTimeEnterGameToday{false};

    static Event<>& OnGotInternetTime();
    /// Raised with `IsFirstTimeEnterGameToday`.
    static Event<bool>& OnFinishedInit();
    static Event<>& OnChangeToNextDay();

    bool IsGotInternetTime() const;
    /// Once received, the time moves with game time.
    DateTime Now() const;

    /// Starts asking for the time, and records this start once the first request has been answered.
    void Init();
    /// Makes one request and waits for it. Gives the device's time if it fails.
    DateTime GetBeiJingTime_();

    /// Whether the day has changed; if it has, this counts as a new start.
    bool IsTimeToResetGame();
    /// Only asks whether the day has changed.
    bool RefreshTimeNextResetGame() const { return Now() > TimeNextResetGame.Value(); }

    static bool GMTStrParse(const std::string& gmtStr, DateTime& gmtTime);
    static std::string DateTimeDetailToStr(DateTime time) { return time.Text(); }
    static std::string DateTimeToStr(DateTime time) { return time.DateText(); }
    /// A text that is no date reads as the first day of the year 1.
    static DateTime StrToDateTime(const std::string& text) {
        return DateTime::Parse(text).value_or(DateTime());
    }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine FetchTime();
    std::string TimeUrl() const { return "https://" + timeHost + "/"; }
    /// Throws if the answer carries no time that can be read.
    DateTime TakeAnswer(const Https::Response& response);
    static DateTime Fallback(const Error& failure);
    static DateTime GmtTimeOf(const Https::Response& response);
    void InitData();

    float updateTimeStep = 5;                  ///< Game seconds between two requests.
    double lastInternetTimeFromGameStart = 0;  ///< The game time of the answer; 0 until there is one.
    DateTime internetNow;
};
