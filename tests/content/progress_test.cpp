/*
 * Plays levels through the game's own screen and checks what the save keeps of them: the level,
 * the wallet and the two switches. A test may write a save first, then launches the game, draws,
 * wins or loses, taps buttons and reads the screen again. A second launch stands for the player
 * coming back, so what is asserted after it has to have come from the save.
 */
#include <fstream>
#include <sstream>

#include "content/game_test.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "support/pointer_helpers.h"

using testing::ElementsAre;

namespace {

class ProgressTest : public GameTest {
protected:
    // The callers pass an index one below the number, as in SaveLevel(5, 4), and do so before
    // Launch, which has to find the save. The doubled braces are fmt's way of writing literal
    // ones.
    void SaveLevel(int number, int index) {
        WriteSave(fmt::format(R"({{"LevelNumber": {0}, "HighestLevelNumber": {0}, "LevelIndex": {1}}})",
                              number, index));
    }

    /// Leaves out the sound manager's pool, which grows to the most sounds that have played at once.
    static std::size_t ComponentCount() {
        return Scenes::FindAll<Component>(Search::All).size() -
               Scenes::FindAll<AudioSource>(Search::All).size();
    }

    void ExpectHomeOf(int level) {
        EXPECT_EQ(Level(), level);
        EXPECT_TRUE(Says(fmt::format("关卡 {}", level)));
        EXPECT_FALSE(PlatformNames().empty());
    }
};

TEST_F(ProgressTest, ANewcomerSeesTheLoadingPanelThenLevelOneWithItsHint) {
    Start();
    // This has to be asked before WaitForLevel, as the panel is gone once the level is there.
    EXPECT_TRUE(IsShown("Loading panel"));
    WaitForLevel();

    EXPECT_FALSE(IsShown("Loading panel"));
    ExpectHomeOf(1);
    EXPECT_TRUE(IsShown("Hand"));

    const Vec3 start = PlayerBody().Position();
    Run(2);
    // The equality is exact: before the first stroke the vehicle may not creep at all.
    EXPECT_EQ(PlayerBody().Position(), start);

    ASSERT_TRUE(Draw());
    EXPECT_FALSE(IsShown("Hint"));
    EXPECT_FALSE(IsShown("Home"));
    EXPECT_TRUE(RunUntil([&] { return PlayerBody().Position().z > start.z + 2; }));
}

TEST_F(ProgressTest, StartsAtTheSavedLevelAndNextRunsTheWholeChain) {
    SaveLevel(5, 4);
    Launch();
    ExpectHomeOf(5);
    const std::string environment = Assets().environment.Value();
    Draw();
    Win();

    // The recorders are added after the win, so that they hear just the change from level 5 to 6.
    // A second request would add names to the exact list below.
    BrendixCore::LevelSystem& levels = Assets().levelSystem;
    Record(levels.onLevelLoadingStarted, "started");
    Record(levels.onLevelUnloaded, "unloaded");
    Record(levels.onLevelLoaded, "loaded");
    Record(levels.onLevelLoadingEnded, "ended");
    Record(Assets().trackLaid, "track laid");
    Click(Named("Next"));  // A double click is one request.
    Tap("Next");
    WaitForLevel();

    EXPECT_THAT(heard, ElementsAre("started", "unloaded", "loaded", "ended", "track laid"));
    ExpectHomeOf(6);
    EXPECT_NE(Assets().environment.Value(), environment);
    EXPECT_FALSE(Scenes::Find(environment));
}

TEST_F(ProgressTest, BothRetryButtonsBringBackTheSameTrack) {
    SaveLevel(12, 11);
    Launch();
    const std::vector<std::string> track = PlatformNames();
    // Taken before the first retry, so that objects left behind by either button show up as a
    // higher count.
    const std::size_t components = ComponentCount();

    for (const std::string button : {"Restart", "Retry"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Draw());
        Run(1);
        // Restart is tapped in the middle of a race, while Retry is tapped after a lost one.
        if (button == "Retry") Lose();
        Tap(button);
        WaitForLevel();

        ExpectHomeOf(12);
        EXPECT_EQ(PlatformNames(), track);
        EXPECT_EQ(ComponentCount(), components);
    }
}

// The three wins are followed by a quit at three moments: at once, just after Next is tapped, and
// when the next level is ready. Each has to add exactly one level, from 1 to 2, 3 and 4. The loss
// at the end adds none.
TEST_F(ProgressTest, AWinAdvancesTheSaveOnceWheneverThePlayerQuits) {
    Launch();
    Draw();
    Win();
    Launch();
    ExpectHomeOf(2);

    Draw();
    Win();
    Tap("Next");
    Launch();
    ExpectHomeOf(3);

    Draw();
    Win();
    Tap("Next");
    WaitForLevel();
    Launch();
    ExpectHomeOf(4);

    Draw();
    Lose();
    Launch();
    ExpectHomeOf(4);
}

TEST_F(ProgressTest, LevelAndWalletAreOnTheDiskWithoutAQuit) {
    Launch();
    Draw();
    Collect(3);
    Win();
    const int wallet = NumberOn("Wallet");
    Tap("Next");
    WaitForLevel();
    Run(1);

    // The bytes are copied while the game still runs and are put back before the launch, so that a
    // write made on quitting cannot make the test pass.
    std::stringstream leftByAKill;
    leftByAKill << std::ifstream(SaveFile()).rdbuf();
    WriteSave(leftByAKill.str());
    Launch();
    ExpectHomeOf(2);
    EXPECT_EQ(NumberOn("Wallet"), wallet);
}

TEST_F(ProgressTest, TheSwitchesAreKeptAndTheSoundSwitchSilencesTheNextLaunch) {
    Launch();
    Tap("Settings");
    Run(0.5f);
    Tap("Sound");
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_TRUE(Assets().haptics.HapticsActive());
    Tap("Haptics");

    Launch();
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_FALSE(Assets().haptics.HapticsActive());
    EXPECT_TRUE(Named("Sound").Child("Off").IsActive());
    EXPECT_TRUE(Named("Haptics").Child("Off").IsActive());
}

TEST_F(ProgressTest, TheBackKeyPutsAChangeOnTheDiskAtOnce) {
    // Reads the raw text without parsing it. A missing or empty file gives an empty string.
    const auto onDisk = [this] {
        std::stringstream text;
        text << std::ifstream(SaveFile()).rdbuf();
        return text.str();
    };
    Launch();
    Tap("Settings");
    Run(0.5f);
    Tap("Sound");
    const std::string beforeTheKey = onDisk();
    PressBack();
    const std::string afterTheKey = onDisk();

    // Each as the save that a kill at that moment would leave.
    WriteSave(beforeTheKey);
    Launch();
    EXPECT_EQ(AudioListener::Volume(), 1) << "the change was on the disk before the key";
    WriteSave(afterTheKey);
    Launch();
    EXPECT_EQ(AudioListener::Volume(), 0);
}

TEST_F(ProgressTest, ADamagedOrAbsurdSaveStillLeadsToAPlayableLevel) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    const struct {
        const char* save;
        const char* error;
        int level;
        int nextLevel;
    } cases[] = {
        {R"({"LevelNumber": 7, "Highe)", "Cannot read the preferences", 1, 2},
        {R"({"LevelNumber": "x", "HighestLevelNumber": 1e99, "LevelIndex": [], "Coin_Data": -5})", "", 1, 2},
        {R"({"LevelNumber": -3, "HighestLevelNumber": -3, "LevelIndex": 9})", "", 1, 2},
        {R"({"LevelNumber": 4, "HighestLevelNumber": 4, "LevelIndex": -1})", "index must be valid", 4, 5},
        {R"({"HighestLevelNumber": 2147483647, "LevelIndex": 2147483647, "Coin_Data": 2147483647,
             "lastTimeEnterGameToday": "never"})",
         "", kLargest, kLargest},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.save);
        WriteSave(each.save);
        Launch();
        if (*each.error) ExpectError(each.error);
        ExpectHomeOf(each.level);

        // One of the saves holds the largest int as its coins. A sum that wrapped round would turn
        // negative and fail the comparison after the claim.
        const int wallet = NumberOn("Wallet");
        ASSERT_TRUE(Draw());
        Collect(1);
        Win();
        Tap("Claim");
        EXPECT_GE(NumberOn("Wallet"), wallet);
        Tap("Next");
        WaitForLevel();
        // At the largest level the next one is the same level, as one more would overflow.
        ExpectHomeOf(each.nextLevel);
    }
}

}  // namespace
