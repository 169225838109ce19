/*
 * Drives the preferences through whole launches of the engine and checks what stays on disk after
 * saves, quits, damaged files, disk errors and kills. Tests change values through Preferences,
 * then launch again or read the file with a fresh PreferenceFile, which shows the stored state
 * apart from what the running engine holds in memory. A FaultyDisk records the disk calls made
 * while it is in scope, and can make the call at a given index fail. Tests that walk through a
 * save first record an undisturbed one to learn its steps.
 */
#include <csignal>
#include <fstream>

#include "engine/system/preference_file.h"
#include "engine/system/preferences.h"
#include "faulty_disk.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using Fault = FaultyDisk::Fault;

// An empty file inserts no characters and sets failbit on the stream, yet str() still gives "", as
// the empty damaged file below needs.
std::string Contents(const fs::path& path) {
    return (std::stringstream() << std::ifstream(path).rdbuf()).str();
}

class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { Launch(); }

    void Launch() { Relaunch({.preferencesFile = file}); }

    void LaunchWith(const std::string& text) {
        // The old engine saves as it shuts down, so it must go before the text is written, or it
        // could overwrite it.
        engine.reset();
        fs::create_directories(folder);
        std::ofstream(file) << text;
        Launch();
    }

    /// What the next launch would find if the game died now.
    PreferenceValues OnDisk() const { return PreferenceFile(file).Load().values; }

    static PreferenceValues Progress(int level) { return {{"Level", level}, {"Coins", level * 10}}; }
    static void SetProgress(int level) {
        Preferences::SetInt("Level", level);
        Preferences::SetInt("Coins", level * 10);
    }
    static void SaveProgress(int level) {
        SetProgress(level);
        Preferences::Save();
    }

    static std::vector<std::string> CallsOfASave() {
        const FaultyDisk disk;
        SaveProgress(3);
        return disk.calls;
    }

    const fs::path folder = TempFolder() / "data" / "vortano";
    const fs::path file = folder / "preferences.json";
};

TEST_F(PreferencesTest, ValuesOutlastALaunchOnlyWithAFile) {
    Preferences::SetInt("Lowest", INT_MIN);
    Preferences::SetString("Text", "第 \"1\" 关\n");
    Preferences::SetString("Not UTF-8", "\xff");
    Launch();
    EXPECT_EQ(Preferences::GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(Preferences::GetString("Text"), "第 \"1\" 关\n");

    Relaunch();
    SaveProgress(2);
    Relaunch();
    EXPECT_FALSE(Preferences::Has("Level"));
    EXPECT_FALSE(OnDisk().contains("Level"));
}

TEST_F(PreferencesTest, SavesWithinARealSecondWhileChangesKeepComing) {
    // Scaled time stands still here, and with a change in each frame a save that waited for quiet
    // would never come.
    Time::SetScale(0);
    for (int frame = 0; frame < 59; ++frame) {
        Preferences::SetInt("Frame", frame);
        Step();
    }
    EXPECT_TRUE(OnDisk().contains("Frame"));
}

TEST_F(PreferencesTest, SavesOnLosingFocusAndAfterTheQuitCallbacks) {
    struct Quitter : Component {
        // Set during shutdown, so 3 reaches the disk only if the last save follows this callback.
        void OnQuit() override { SetProgress(3); }
    };
    Spawn<Quitter>();
    SetProgress(2);
    engine->LoseFocus();
    EXPECT_EQ(OnDisk(), Progress(2));
    engine.reset();
    EXPECT_EQ(OnDisk(), Progress(3));
}

TEST_F(PreferencesTest, LeavesTheDiskAloneWhileNothingChanges) {
    SaveProgress(2);
    const FaultyDisk disk;
    SaveProgress(2);
    Run(2);
    EXPECT_THAT(disk.calls, IsEmpty());
}

TEST_F(PreferencesTest, ValuesOfTheWrongTypeOrSizeReadAsAbsent) {
    // "high" and "low" lie one past either end of int, and "huge" would turn into -1 if it were
    // simply narrowed.
    LaunchWith(R"({"text": "5", "real": 1.5, "flag": true, "null": null, "list": [1], "high": 2147483648,
                   "low": -2147483649, "huge": 18446744073709551615, "highest": 2147483647})");
    for (const char* key : {"text", "real", "flag", "null", "list", "high", "low", "huge", "missing"}) {
        EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key;
    }
    EXPECT_EQ(Preferences::GetInt("highest"), INT_MAX);
    EXPECT_EQ(Preferences::GetString("highest", "absent"), "absent");
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheLastGoodCopyUsed) {
    // A map walks its keys in order, so the names match the order in which the files get damaged.
    // The last text nests 100,000 lists, to strain a parser that recurses.
    const std::map<std::string, std::string> damageByName{{"damaged", R"({"Level": )"},
                                                          {"damaged-2", ""},
                                                          {"damaged-3", "[1, 2]"},
                                                          {"damaged-4", std::string(100'000, '[')}};
    SaveProgress(4);
    SaveProgress(5);
    for (const auto& [name, damage] : damageByName) {
        LaunchWith(damage);
        ExpectError("using the last good copy");
        EXPECT_EQ(Preferences::GetInt("Level"), 5);
        EXPECT_EQ(OnDisk(), Progress(5));
    }
    for (const auto& [name, damage] : damageByName) {
        EXPECT_EQ(Contents(folder / ("preferences.json." + name)), damage);
    }
}

TEST_F(PreferencesTest, WithNoGoodCopyTheDefaultsAreUsed) {
    fs::create_directories(file / "a folder in its place");
    Launch();
    ExpectError("using the defaults");
    // A rename cannot put a file over a folder, so this save works only once the folder has been
    // moved out of the way.
    SaveProgress(2);
    EXPECT_EQ(OnDisk(), Progress(2));
}

TEST_F(PreferencesTest, DeletingTheFileStartsAfresh) {
    SaveProgress(5);
    // The copy kept for damaged files must not bring the values back: a missing file counts as a
    // fresh start.
    fs::remove(file);
    Launch();
    EXPECT_FALSE(Preferences::Has("Level"));
}

TEST_F(PreferencesTest, ALastingFailureIsLoggedOnceAndTheSaveIsTriedAgain) {
    SaveProgress(1);
    const fs::path obstacle = folder / "preferences.json.tmp";
    fs::create_directory(obstacle);
    SaveProgress(2);
    Run(5);
    ExpectError("Cannot save the preferences");
    EXPECT_EQ(OnDisk(), Progress(1));

    fs::remove(obstacle);
    Run(1);
    EXPECT_EQ(OnDisk(), Progress(2));
}

TEST_F(PreferencesTest, ADraftIsSyncedBeforeItsRenameAndTheFolderAfter) {
    std::string order;
    for (const std::string& call : CallsOfASave()) order += call + " ";
    // Syncing the draft first keeps the rename from exposing a half-written file after a crash;
    // the sync that follows makes the rename itself last.
    EXPECT_THAT(order, testing::MatchesRegex("(open open (write )+sync rename sync )+"));
}

TEST_F(PreferencesTest, AFailureAtAnyStepOfASaveLeavesTheOldOrTheNewState) {
    const auto calls = CallsOfASave();
    const auto rename = std::ranges::find(calls, "rename") - calls.begin();
    ASSERT_LT(rename, std::ssize(calls));
    for (int step = 0; step < std::ssize(calls); ++step) {
        SCOPED_TRACE(fmt::format("step {}: {}", step, calls[step]));
        SaveProgress(1);
        {
            const FaultyDisk disk(step, Fault::DiskFull);
            SaveProgress(2);
        }
        ExpectError("No space left");
        // The first rename puts the new values in place: a fault up to and including it leaves 1,
        // while a later one finds 2 already there.
        EXPECT_EQ(OnDisk(), Progress(step <= rename ? 1 : 2));
        Run(1);
        EXPECT_EQ(OnDisk(), Progress(2));

        // An interrupted call must be repeated within the same save, so no Run() is given for a
        // later try.
        const FaultyDisk disk(step, Fault::Interrupt);
        SaveProgress(3);
        EXPECT_EQ(OnDisk(), Progress(3));
    }
}

TEST_F(PreferencesTest, BeingKilledAtAnyStepOfASaveLeavesTheOldOrTheNewState) {
    const auto saveAndDie = [](int step) {
        const FaultyDisk disk(step, Fault::Kill);
        SaveProgress(2);
    };
    const auto steps = std::ssize(CallsOfASave());
    ASSERT_GT(steps, 0);
    for (int step = 0; step < steps; ++step) {
        // The child that dies changes the disk but not this process's memory, which still holds 1.
        // Saving 1 again would count as no change and write nothing, so 3 goes first to force a
        // real save.
        SaveProgress(3);
        SaveProgress(1);
        EXPECT_EXIT(saveAndDie(step), testing::KilledBySignal(SIGKILL), "");
        EXPECT_THAT(OnDisk(), AnyOf(Progress(1), Progress(2))) << "step " << step;
    }
}

}  // namespace
