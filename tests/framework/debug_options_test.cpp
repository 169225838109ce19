/*
 * Checks which test tracks ask for a reload, and which debug choices are still set after the
 * engine is relaunched on the same preferences file.
 */
#include "engine/system/preferences.h"
#include "framework/debug_options.h"
#include "support/engine_test.h"

namespace {

using DebugOptionsTest = EngineTest;

TEST_F(DebugOptionsTest, ReloadsOnlyForATestTrackThatExistsAndIsSwitchedOn) {
    DebugOptions options;
    options.OnReloadRequested.Add(*this, [this] { heard.push_back(std::to_string(DebugOptions::Level_)); });
    for (const bool on : {false, true}) {
        options.SetUseTestLevel(on);
        // While the switch is off none of these is heard; once it is on, 0 and 38 are refused, so
        // the usable tracks run from 1 to 37.
        for (const int track : {0, 1, 37, 38}) {
            options.SetLevel(track);
            options.SetLevel();
        }
    }
    EXPECT_THAT(heard, ElementsAre("1", "37"));
    // The last number set was 38, yet Level() reads 1, neither 38 nor the last accepted 37.
    EXPECT_EQ(options.Level(), 1);
}

TEST_F(DebugOptionsTest, OnlyTheChoiceOfClockOutlastsALaunch) {
    const EngineSettings settings{.preferencesFile = TempFolder() / "preferences.json"};
    Relaunch(settings);
    DebugOptions::SetUseLocalTime(true);
    DebugOptions::NoAds_ = true;
    Relaunch(settings);
    EXPECT_TRUE(DebugOptions::UseLocalTime());
    EXPECT_FALSE(DebugOptions::NoAds_);

    // A stored 2 reads as off, so not every non-zero number counts as on.
    Preferences::SetInt("UseLocalTime", 2);
    EXPECT_FALSE(DebugOptions::UseLocalTime());
}

}  // namespace
