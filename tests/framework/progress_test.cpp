/*
 * Checks which level a player returns to after wins, skips, quits and odd saves. A launch starts
 * the engine on the preferences file, builds the game again and finishes the first load;
 * LaunchWithSave writes that file beforehand. Level numbers start at 1 and run on past the list,
 * while Definition() gives a place from 0 to 4 in it, so level 6 stands on place 2. What a test
 * expects after a quit therefore rests on what had been saved by then.
 */
#include <climits>
#include <fstream>
#include <set>

#include "framework/game_state_events_listener.h"
#include "framework/level_save_manager.h"
#include "framework/level_test.h"

namespace {

class ProgressTest : public LevelTest {
protected:
    void QuitAndLaunch() {
        Relaunch({.preferencesFile = SaveFile()});
        // The assets are made anew, so scenes or options given to the old ones are gone and have
        // to be set again after a launch.
        BuildGame();
        Start();
    }

    void LaunchWithSave(const std::string& json) {
        // Ending the engine before the write keeps anything it may save while closing from
        // replacing this text.
        engine.reset();
        std::ofstream(SaveFile()) << json;
        QuitAndLaunch();
    }

    void LaunchWithSave(int number, int index, int highest) {
        LaunchWithSave(fmt::format(R"({{"LevelNumber":{},"LevelIndex":{},"HighestLevelNumber":{}}})", number,
                                   index, highest));
    }

    std::filesystem::path SaveFile() { return TempFolder() / "preferences.json"; }
};

TEST_F(ProgressTest, RecyclesTheLevelsWithoutTheOpeningOnes) {
    QuitAndLaunch();
    std::vector<int> played;
    for (int i = 0; i < 10; ++i) {
        played.push_back(Definition());
        levels->LoadNextLevel(false);
        FinishLoading();
    }
    EXPECT_THAT(played, ElementsAre(0, 1, 2, 3, 4, 2, 3, 4, 2, 3));

    QuitAndLaunch();
    EXPECT_EQ(levels->CurrentLevelNumber(), 11);
    // Ten loads lead from level 1 to 11, and (11 - 6) % 3 = 2 picks the third of the recycled
    // places 2, 3 and 4.
    EXPECT_EQ(Definition(), 4);
}

TEST_F(ProgressTest, RandomRecyclingNeverRepeatsALevelAtOnce) {
    // Starting on the last of the five levels makes every further one a recycled one.
    LaunchWithSave(5, 4, 5);
    std::set<int> played;
    for (int i = 0; i < 40; ++i) {
        const int before = Definition();
        levels->LoadNextLevel(true);
        FinishLoading();
        EXPECT_NE(Definition(), before);
        played.insert(Definition());
    }
    EXPECT_THAT(played, ElementsAre(2, 3, 4));

    // With every level excepted there is nothing left to draw from; the request reports an error
    // and must not leave the system loading.
    levels->exceptedLevelsOnRecycle = levels->levels;
    levels->LoadNextLevel(true);
    ExpectError("At least one level is needed to load!");
    EXPECT_FALSE(levels->IsLoading());
}

TEST_F(ProgressTest, LoadsOnlyLevelsThatWereReached) {
    LaunchWithSave(3, 2, 3);
    // The number asked for is held between 1 and the highest reached: 99 becomes 3 and INT_MIN
    // becomes 1.
    for (const auto& [asked, loaded] : {std::pair{99, 3}, {2, 2}, {INT_MIN, 1}}) {
        levels->LoadLevel(asked, false);
        FinishLoading();
        EXPECT_EQ(levels->CurrentLevelNumber(), loaded);
        EXPECT_EQ(Definition(), loaded - 1);
    }
    // At level 1 there is no earlier one, so the number stays, and going back does not lower the
    // highest level.
    levels->LoadPreviousLevel(false);
    EXPECT_EQ(levels->CurrentLevelNumber(), 1);
    EXPECT_EQ(levels->HighestLevelNumber(), 3);
}

TEST_F(ProgressTest, RequestsDuringALoadSaveNothing) {
    QuitAndLaunch();
    levels->LoadNextLevel(false);
    levels->LoadNextLevel(false);
    levels->LoadPreviousLevel(false);
    levels->LoadLevel(1, false);
    FinishLoading();
    // The first request goes from level 1 to 2; the three made while it runs change neither the
    // level nor the save.
    EXPECT_EQ(levels->CurrentLevelNumber(), 2);
    EXPECT_EQ(levels->HighestLevelNumber(), 2);
    EXPECT_EQ(Definition(), 1);
}

TEST_F(ProgressTest, AnAbsurdSaveStillLeadsToALevelAndOn) {
    const struct {
        int number, index, highest;
        int expectedNumber, expectedDefinition;
    } cases[] = {
        {4, -1, 4, 4, 3},
        {0, 3, 0, 1, 0},
        {INT_MIN, 2, INT_MIN, 1, 0},
        {-7, 2, 3, 3, 2},
        {900, 1, 2, 2, 1},
        {2, 7, 2, 2, 2},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 3},
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX, 3},
    };
    for (const auto& save : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", save.number, save.index, save.highest));
        LaunchWithSave(save.number, save.index, save.highest);
        if (save.index < 0) ExpectError("Level index must be valid!");
        EXPECT_EQ(BrendixCore::LevelSaveManager::GetLevelNumber(), save.expectedNumber);
        EXPECT_EQ(Definition(), save.expectedDefinition);

        GameStateManager::Instance().Win();
        QuitAndLaunch();
        levels->LoadNextLevel(false);
        EXPECT_TRUE(levels->IsLoading());
        // The win before the quit adds one level and the request after it another, up to INT_MAX.
        EXPECT_EQ(levels->CurrentLevelNumber(), std::min<long>(save.expectedNumber + 2L, INT_MAX));
    }
}

TEST_F(ProgressTest, AWinAdvancesOnceWheneverThePlayerQuits) {
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"none", [] {}},
        {"next", [this] { levels->LoadNextLevel(false); }},
        {"retry", [this] { levels->RestartLevel(); }},
    };
    for (const auto& [name, press] : buttons) {
        // Quitting after 0 to 5 frames cuts the load off at different stages; the scenes given
        // below make it longer. Whatever was pressed, the win has to count once, from level 2 to
        // 3.
        for (int frames = 0; frames < 6; ++frames) {
            SCOPED_TRACE(fmt::format("{}, then {} frames", name, frames));
            LaunchWithSave(2, 1, 2);
            GiveScene(1, "Desert");
            GiveScene(2, "Snow");
            GameStateManager::Instance().Win();
            press();
            Step(frames);

            QuitAndLaunch();
            EXPECT_EQ(levels->CurrentLevelNumber(), 3);
            EXPECT_EQ(Definition(), 2);
        }
    }
}

TEST_F(ProgressTest, AWinOfALevelBeingSkippedDoesNotWinTheNext) {
    QuitAndLaunch();
    levels->LoadNextLevel(false);
    // Level 2 is already being loaded, so this win belongs to level 1 and must not carry the save
    // on to 3.
    GameStateManager::Instance().Win();
    QuitAndLaunch();
    EXPECT_EQ(levels->CurrentLevelNumber(), 2);
}

TEST_F(ProgressTest, OnlyTheFirstResultOfALevelCounts) {
    QuitAndLaunch();
    auto& listener =
        Spawn<BrendixCore::GameStateEventsListener>([this](auto& l) { l.gameStateEvents = events; });
    listener.Object().KeepAcrossScenes();
    Record(listener.OnGameStartedEvent, "play");
    Record(listener.OnGameWinEvent, "win");
    Record(listener.OnGameOverEvent, "over");
    Record(listener.OnGameFinishedEvent, "finished");
    // Drops what the launch wrote, such as the first build of Main.
    heard.clear();

    GameStateManager::Instance().Win();
    GameStateManager::Instance().GameOver();
    levels->LoadNextLevel(false);
    FinishLoading();
    GameStateManager::Instance().GameOver();
    GameStateManager::Instance().Win();
    // The late "over" and "win" are not heard, as a level takes one result. The rebuilt Main
    // brings a new state, which announces "play" and can take a result again.
    EXPECT_THAT(heard, ElementsAre("win", "finished", "Main", "play", "over", "finished"));

    QuitAndLaunch();
    // Level 1 was won and level 2 lost, and the win that came after the loss did not move the save
    // to 3.
    EXPECT_EQ(levels->CurrentLevelNumber(), 2);
}

}  // namespace
