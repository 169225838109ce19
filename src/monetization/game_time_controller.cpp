#include "monetization/game_time_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/system/https.h"
#include "engine/system/preferences.h"
#include "framework/debug_options.h"

namespace {

constexpr const char* kLastStartKey = "lastTimeEnterGameToday";
constexpr std::chrono::hours kBeijingOffset{8};
constexpr int kFirstErrorStatus = 400;
/// A server whose clock says otherwise is wrong, and its time would be stored for good.
constexpr std::string_view kEarliestPlausible = "2000-01-01";
constexpr std::string_view kLatestPlausible = "2200-01-01";

/// Whether `time` can be stored as a start and read back at the next launch.
bool IsStorable(DateTime time) {
    return DateTime::Parse(GameTimeController::DateTimeDetailToStr(time)) == time;
}

bool IsPlausible(DateTime time) {
    return time >= *DateTime::Parse(kEarliestPlausible) && time < *DateTime::Parse(kLatestPlausible);
}

/// A device clock beyond what the text can hold would make every later launch a first start: such a time
/// leaves the previous start in place.
void WriteStart(DateTime time) {
    if (IsStorable(time))
        Preferences::SetString(kLastStartKey, GameTimeController::DateTimeDetailToStr(time));
}

struct Events {
    Event<> gotInternetTime;
    Event<bool> finishedInit;
    Event<> changeToNextDay;
};

}  // namespace

Event<>& GameTimeController::OnGotInternetTime() {
    return Service<Events>().gotInternetTime;
}

Event<bool>& GameTimeController::OnFinishedInit() {
    return Service<Events>().finishedInit;
}

Event<>& GameTimeController::OnChangeToNextDay() {
    return Service<Events>().changeToNextDay;
}

void GameTimeController::OnCreate() {
    if (Instance) return Object().Destroy();
    Instance = *this;
    Object().KeepAcrossScenes();
}

void GameTimeController::OnFirstFrame() {
    // A second clock lasts to the end of the frame, and must not record the start again.
    if (Instance.Get() == this) Init();
}

void GameTimeController::Init() {
    StartRoutine(FetchTime());
    InitData();
}

bool GameTimeController::IsGotInternetTime() const {
    return lastInternetTimeFromGameStart != 0 || DebugOptions::UseLocalTime();
}

DateTime GameTimeController::Now() const {
    if (lastInternetTimeFromGameStart == 0 || DebugOptions::UseLocalTime()) return DateTime::LocalNow();
    const std::chrono::duration<double> sinceAnswer(Time::Now() - lastInternetTimeFromGameStart);
    return internetNow + std::chrono::round<std::chrono::milliseconds>(sinceAnswer);
}

Routine GameTimeController::FetchTime() {
    // The first answer is waited for, so that the start is recorded in network time if it can be. Later
    // requests go on while the frames do, and their answers count once they come.
    internetNow = GetBeiJingTime_();
    while (lastInternetTimeFromGameStart == 0) {
        co_await Seconds(updateTimeStep);
        if (DebugOptions::UseLocalTime()) {
            internetNow = GetBeiJingTime_();
            continue;
        }
        try {
            Https::HeadRequest request(TimeUrl());
            co_await Until([&] { return request.IsDone(); });
            internetNow = TakeAnswer(request.Answer());
        } catch (const Error& failure) {
            internetNow = Fallback(failure);
        }
    }
}

DateTime GameTimeController::GetBeiJingTime_() {
    if (DebugOptions::UseLocalTime()) return DateTime::LocalNow();
    try {
        return TakeAnswer(Https::Head(TimeUrl()));
    } catch (const Error& failure) {
        return Fallback(failure);
    }
}

DateTime GameTimeController::TakeAnswer(const Https::Response& response) {
    const DateTime beijingTime = GmtTimeOf(response) + kBeijingOffset;
    Require(IsPlausible(beijingTime), "the answer's date {} is implausible", *response.Header("date"));
    // Stored at once: those who hear of the answer may read the clock.
    internetNow = beijingTime;
    lastInternetTimeFromGameStart = Time::Now() == 0 ? 0.1 : Time::Now();
    OnGotInternetTime().Raise();
    Log::Info("GetBeiJingTime_ success");
    return internetNow;
}

DateTime GameTimeController::Fallback(const Error& failure) {
    Log::Info("GetBeiJingTime_ error {}", failure.what());
    return DateTime::LocalNow();
}

DateTime GameTimeController::GmtTimeOf(const Https::Response& response) {
    Require(response.status < kFirstErrorStatus, "the server answered {}", response.status);
    const auto date = response.Header("date");
    Require(date, "the answer has no date");
    DateTime gmtTime;
    Require(GMTStrParse(*date, gmtTime), "the answer's date cannot be read");
    return gmtTime;
}

bool GameTimeController::GMTStrParse(const std::string& gmtStr, DateTime& gmtTime) {
    const auto parsed = DateTime::ParseRfc1123(gmtStr);
    gmtTime = parsed.value_or(DateTime());
    return parsed.has_value();
}

void GameTimeController::InitData() {
    TimeEnterGameToday = Now();
    TimeLastEnterGame = StrToDateTime(Preferences::GetString(kLastStartKey, "0001-01-01"));
    TimeNextResetGame = TimeLastEnterGame.Value().Date() + std::chrono::days(1);
    IsFirstTimeEnterGameToday = TimeEnterGameToday.Value() > TimeNextResetGame.Value();

    WriteStart(TimeEnterGameToday);
    Preferences::Save();
    OnFinishedInit().Raise(IsFirstTimeEnterGameToday);
}

bool GameTimeController::IsTimeToResetGame() {
    if (!RefreshTimeNextResetGame()) return false;
    WriteStart(Now());
    InitData();
    OnChangeToNextDay().Raise();
    return true;
}
