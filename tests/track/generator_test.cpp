#include <climits>
#include <set>

#include "engine/core/random.h"
#include "framework/debug_options.h"
#include "support/engine_test.h"
#include "track/level_parkour_generator.h"

namespace {

using namespace Brendix::ParkourGeneration;

/// Each platform template is named by one letter, so that a list or a track reads as a word.
class GeneratorTest : public EngineTest {
protected:
    GeneratorTest() {
        config.levelSystem = levels;
        config.gameConfig = CreateAsset<Brendix::Solvane::GameConfigData>();
        config.gameConfig->levelSystem = levels;
        for (const char* name : {"a", "b", "c"}) AddTemplate(name, {0, 0, 10});

        generator.config = config;
        generator.levelSystem = levels;
        generator.levelEnd = SceneObject::Create("Finish");
        Record(generator.OnGenerationCompleted, "completed");
    }

    void AddTemplate(const std::string& name, Vec3 exit, int maxCount = 2) {
        const auto build = [this, exit, maxCount](SceneObject& root) {
            auto& platform = root.Add<Platform>();
            platform.endPoint = root.AddChild("Exit", exit);
            platform.maxCount = maxCount;
            platform.OnInitAsCenter.Add(root, [this, &root] { centers.push_back(root.Position()); });
            platform.OnInitAsOther.Add(root, [this, &root] { copies.push_back(root.Position()); });
        };
        AssetCatalog::AddTemplate(name, {name, build});
    }

    void AddRange(const std::string& names, IVec2 startEnd = {1, INT_MAX}) {
        auto& range = config.platformsByLevel.emplace_back();
        range.startEnd = startEnd;
        for (const char name : names) range.platforms.emplace_back(std::string(1, name));
    }

    std::string Lay(int level = 1) {
        levels.SetCurrentLevelNumber(level);
        heard.clear();
        generator.Generate();
        EXPECT_TRUE(RunUntil([this] { return !heard.empty(); }));
        Step();

        std::string track;
        for (const Ref<Platform>& platform : generator.CenterPlatforms()) track += platform->Object().Name();
        return track;
    }

    static std::string Sorted(std::string names) {
        std::ranges::sort(names);
        return names;
    }

    BrendixCore::LevelSystem& levels = CreateAsset<BrendixCore::LevelSystem>();
    ParkourGenerationConfigData& config = CreateAsset<ParkourGenerationConfigData>();
    LevelParkourGenerator& generator = Spawn<LevelParkourGenerator>();
    std::vector<Vec3> centers;
    std::vector<Vec3> copies;
};

TEST_F(GeneratorTest, ChainsPlatformsCopiesThemToTheLanesAndPlacesTheFinish) {
    AddTemplate("r", {9, 2, 60});
    AddRange("r");
    generator.Object().SetPosition({1, 50, 7});
    generator.extraPlatformsXPositions = {-5, 5};
    generator.generateOnStart = true;
    generator.log = true;
    Step(5);

    EXPECT_THAT(centers, ElementsAre(Vec3(1, 0, 7), Vec3(1, 2, 67)));
    EXPECT_THAT(copies, ElementsAre(Vec3(-5, 0, 7), Vec3(5, 0, 7), Vec3(-5, 2, 67), Vec3(5, 2, 67)));
    EXPECT_THAT(generator.levelEnd->Position(), IsNear(Vec3(1, 4, 127)));
    EXPECT_THAT(heard, ElementsAre("completed"));
    EXPECT_EQ(CountLogged("Parkour generated in : "), 1);
}

TEST_F(GeneratorTest, TheLevelChoosesTheFirstRangeThatHoldsItAndTheLength) {
    AddRange("a", {1, 10});
    AddRange("b", {5, INT_MAX});
    EXPECT_EQ(Lay(1), std::string(10, 'a'));
    EXPECT_EQ(Lay(10), std::string(11, 'a'));
    EXPECT_EQ(Lay(11), std::string(11, 'b'));
    EXPECT_EQ(Lay(INT_MAX), std::string(15, 'b'));
}

TEST_F(GeneratorTest, CapsHoldForEachEntryUntilAllAreUsedUp) {
    AddTemplate("z", {0, 0, 10}, 0);
    AddRange("abz", {1, 10});
    AddRange("aab", {11, 20});
    for (int level = 1; level <= 20; ++level) {
        const std::string track = Lay(level);
        const std::string capped = level <= 10 ? "aabb" : "aaaabb";
        EXPECT_EQ(Sorted(track.substr(0, capped.size())), capped) << level;
        EXPECT_GE(track.size(), 10);
        EXPECT_EQ(Scenes::FindAll<Platform>().size(), track.size()) << "a refused platform was left standing";
    }
}

TEST_F(GeneratorTest, ALevelAlwaysGetsTheSameTrackAndOtherLevelsOthers) {
    AddRange("abc");
    std::set<std::string> tracks;
    for (int level = 1; level <= 5; ++level) {
        frameSeconds = 1.0f / 60;
        const std::string track = Lay(level);
        Random::Shared().Float();
        frameSeconds = 1.0f / 17;
        EXPECT_EQ(Lay(level), track);
        tracks.insert(track);
    }
    EXPECT_EQ(tracks.size(), 5);

    generator.useLevelNumberSeed = false;
    EXPECT_NE(Lay(), Lay());
}

TEST_F(GeneratorTest, ATestTrackIsNumberedByFirstMentionAndIgnoresItsCap) {
    AddRange("bb", {1, 10});
    AddRange("cba", {11, 20});
    DebugOptions::Level_ = 2;
    EXPECT_EQ(Lay(), std::string(10, 'b'));

    DebugOptions::UseTestLevel_ = true;
    EXPECT_EQ(Lay(), std::string(10, 'c'));
    DebugOptions::Level_ = 3;
    EXPECT_EQ(Lay(), std::string(10, 'a'));
    for (const int unknownTrack : {0, 4}) {
        DebugOptions::Level_ = unknownTrack;
        EXPECT_EQ(Sorted(Lay().substr(0, 6)), "aabbcc");
    }
}

TEST_F(GeneratorTest, AFailedLayingNamesItsCauseAndStillEnds) {
    AddTemplate("0", {0, 1, 0});
    AddTemplate("-", {0, 0, -10});
    AssetCatalog::AddTemplate("p", {"Plain", [](SceneObject&) {}});
    const std::pair<const char*, const char*> cases[] = {
        {"", "list of platforms is empty"}, {"x", "nothing has the address \"x\""},
        {"0", "\"0\" is not a platform"},   {"-", "\"-\" is not a platform"},
        {"p", "\"p\" is not a platform"},
    };
    int level = 1;
    for (const auto& [names, cause] : cases) {
        AddRange(names, {level, level});
        EXPECT_EQ(Lay(level++), "");
        ExpectError(cause);
    }
    Lay(level);
    ExpectError("no range of levels holds level 6");

    // What was laid before the failure stays, and the finish follows it.
    AddRange("abcx");
    std::size_t longest = 0;
    for (; level < 16; ++level) {
        const std::size_t laid = Lay(level).size();
        ExpectError("nothing has the address \"x\"");
        EXPECT_EQ(generator.levelEnd->Position().z, 10 * laid);
        longest = std::max(longest, laid);
    }
    EXPECT_GT(longest, 0);
    generator.Clear();
    EXPECT_EQ(LoadOperation::HeldCount(), 0);
}

TEST_F(GeneratorTest, ClearingEndsALayingAndTheNextStartsAfresh) {
    AddTemplate("r", {0, 1, 10});
    AddRange("abr");
    generator.extraPlatformsXPositions = {5};
    const std::string track = Lay();
    const Vec3 finish = generator.levelEnd->Position();
    Record(generator.OnCleared, "cleared");

    generator.Generate();
    Step(3);
    heard.clear();
    generator.Clear();
    EXPECT_EQ(LoadOperation::HeldCount(), 0);
    Run(1);
    EXPECT_THAT(heard, ElementsAre("cleared"));
    EXPECT_THAT(Scenes::FindAll<Platform>(), IsEmpty());

    generator.OnCleared.Clear();
    EXPECT_EQ(Lay(), track);
    EXPECT_EQ(generator.levelEnd->Position(), finish);
}

TEST_F(GeneratorTest, DestructionEndsALayingAndReleasesItsPlatforms) {
    AddRange("abc");
    generator.extraPlatformsXPositions = {5};
    generator.Generate();
    Step(3);
    EXPECT_GT(LoadOperation::HeldCount(), 0);

    generator.DestroyImmediately();
    Run(1);
    EXPECT_EQ(LoadOperation::HeldCount(), 0);
    EXPECT_THAT(Scenes::FindAll<Platform>(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
