/*
 * Checks the order of events and scene builds in a level load, mostly once for each way of loading
 * scenes. The listener's events and the scene builders write into the same list, heard, which
 * HeardInNextLoad empties first so that it holds a single load. Options and level scenes are set
 * before the load that is to use them. The later tests turn to one loader alone, with an address
 * that leads nowhere, a scene it has forgotten and operations without a completion.
 */
#include "framework/core_scene_manager.h"
#include "framework/level_system_events_listener.h"
#include "framework/level_test.h"

namespace {

namespace CoreSceneManager = BrendixCore::Managers::CoreSceneManager;

class LoadChainTest : public LevelTest, public testing::WithParamInterface<Loader> {
protected:
    LoadChainTest() {
        // This has to come first, as the listener is wired to the level system made here.
        BuildGame(GetParam());
        listener = Spawn<BrendixCore::LevelSystemEventsListener>([this](auto& l) { l.levelSystem = levels; });
        // Loading Main replaces the scene the listener was spawned in; unless kept, it would be
        // gone before the first load ended.
        listener->Object().KeepAcrossScenes();
        Record(listener->OnLevelLoadingStarted, "started");
        Record(listener->OnLevelUnloaded, "unloaded");
        Record(listener->OnLevelLoaded, "loaded");
        Record(listener->OnLevelLoadingEnded, "ended");
    }

    std::vector<std::string> HeardInNextLoad() {
        heard.clear();
        levels->LoadNextLevel(false);
        FinishLoading();
        return heard;
    }

    Ref<BrendixCore::LevelSystemEventsListener> listener;
};

// The generator names the two runs, and googletest accepts just letters, digits and underscores in
// such names.
INSTANTIATE_TEST_SUITE_P(BothLoaders, LoadChainTest, testing::Values(Loader::BuildList, Loader::Address),
                         [](const auto& run) {
                             return run.param == Loader::Address ? "Address" : "BuildList";
                         });

TEST_P(LoadChainTest, RebuildsTheMainSceneForEveryLevel) {
    GiveScene(2, "Desert");
    GiveScene(3, "Snow");
    Start();
    // Nothing was loaded before the first level, so "unloaded" is absent here and present from the
    // second load on. Levels 1 and 2 have no scene of their own and build Main alone.
    EXPECT_THAT(heard, ElementsAre("started", "Main", "loaded", "ended"));
    EXPECT_THAT(HeardInNextLoad(), ElementsAre("started", "unloaded", "Main", "loaded", "ended"));
    EXPECT_THAT(HeardInNextLoad(), ElementsAre("started", "unloaded", "Main", "Desert", "loaded", "ended"));
    EXPECT_THAT(HeardInNextLoad(), ElementsAre("started", "unloaded", "Main", "Snow", "loaded", "ended"));
    EXPECT_FALSE(levels->IsSceneLoaded("Desert"));
    EXPECT_EQ(Scenes::Active().Name(), "Main");
}

TEST_P(LoadChainTest, KeepsTheMainSceneIfAskedTo) {
    levels->reloadMainSceneOnLoading = false;
    // This makes the level's own scene the active one, so Desert and not Main is active once level
    // 3 is loaded.
    levels->overrideMainSceneLighting = true;
    GiveScene(2, "Desert");
    Start();

    heard.clear();
    levels->LoadNextLevel(false);
    // Level 2 has no scene and Main stays, so the whole load ends inside the call, before any
    // frame runs.
    EXPECT_THAT(heard, ElementsAre("started", "unloaded", "loaded", "ended"));
    EXPECT_THAT(HeardInNextLoad(), ElementsAre("started", "unloaded", "Desert", "loaded", "ended"));
    EXPECT_EQ(Scenes::Active().Name(), "Desert");
    // Level 4 has nothing to wait for, so its load ends at once, while the unload of Desert needs
    // a frame and reports last.
    EXPECT_THAT(HeardInNextLoad(), ElementsAre("started", "loaded", "ended", "unloaded"));
}

TEST_P(LoadChainTest, ReplacesAStrayCopyOfTheLevelScene) {
    levels->reloadMainSceneOnLoading = false;
    GiveScene(1, "Snow");
    Start();
    // Going straight to the scene loader leaves the level system unaware of this copy.
    levels->sceneLoader->LoadSceneAsync("Snow", LoadMode::Additive, {});
    Step();
    const Ref<Scene> stray = Scenes::Find("Snow");
    ASSERT_TRUE(stray && stray->IsLoaded());

    HeardInNextLoad();
    // The reference turns empty when its scene is destroyed, so these two lines together show that
    // the old copy went and a new one took its place.
    EXPECT_FALSE(stray);
    EXPECT_TRUE(levels->sceneLoader->GetScene("Snow"));
    EXPECT_FALSE(CoreSceneManager::IsLoading());
}

TEST_P(LoadChainTest, HoldsNothingMoreAfterHundredsOfLoads) {
    for (int i = 0; i < 5; ++i) GiveScene(i, i % 2 == 0 ? "Desert" : "Snow");
    Start();
    // The counts are taken after a second load, when there has already been a scene to replace.
    // Level 2 stands on Snow and level 302 on Desert, since (302 - 6) % 3 = 2 picks the third of
    // the recycled places 2, 3 and 4; both times Main and one level scene are held.
    HeardInNextLoad();
    const int held = LoadOperation::HeldCount();
    const std::size_t live = Tracked::LiveCount();

    for (int i = 0; i < 300; ++i) HeardInNextLoad();
    EXPECT_EQ(levels->CurrentLevelNumber(), 302);
    EXPECT_EQ(LoadOperation::HeldCount(), held);
    EXPECT_EQ(Tracked::LiveCount(), live);
}

TEST_P(LoadChainTest, OnlyTheFirstLoaderActs) {
    auto& first = Spawn<LevelSystemLoader>([this](auto& loader) {
        loader._levelSystem = levels;
        // Even with this off the loader outlives the change to Main: its relays are still heard in
        // the next load and Instance() still returns it.
        loader.keepAlive = false;
        Record(loader.BeforeLoadingStartedEvent, "before");
        Record(loader.LevelLoadingStartedEvent, "relayed start");
        Record(loader.LevelUnLoadedEvent, "relayed unload");
        Record(loader.LevelLoadedEvent, "relayed load");
    });
    // With the listener off, what is heard comes from the first loader's relays and the scene
    // builds.
    listener->SetEnabled(false);
    FinishLoading();
    // This spawns a second loader, which must neither start another load nor take over as the
    // instance.
    Start();
    EXPECT_THAT(heard, ElementsAre("before", "relayed start", "Main", "relayed load"));
    // "before" belongs to the first load and is not heard again.
    EXPECT_THAT(HeardInNextLoad(), ElementsAre("relayed start", "relayed unload", "Main", "relayed load"));
    EXPECT_EQ(&LevelSystemLoader::Instance(), &first);
}

using SceneLoaderTest = LevelTest;

TEST_F(SceneLoaderTest, AMissingAddressIsNamedAndTheLoadStillEnds) {
    BuildGame(Loader::Address);
    GiveScene(0, "Nowhere");
    // With this set, a level scene would become active; as none could be loaded, Main has to stay
    // so.
    levels->overrideMainSceneLighting = true;
    Start();
    ExpectError("The scene \"Nowhere\"");
    EXPECT_EQ(Scenes::Active().Name(), "Main");
    // The one load still held is Main's; the failed one has been let go.
    EXPECT_EQ(LoadOperation::HeldCount(), 1);
}

TEST_F(SceneLoaderTest, AForgottenSceneHoldsNoLoadAndItsUnloadStillEnds) {
    BuildGame(Loader::Address);
    Start();
    levels->sceneLoader->ClearRuntimeData();
    EXPECT_EQ(LoadOperation::HeldCount(), 0);

    levels->sceneLoader->UnloadSceneAsync("Main", [this] { heard.emplace_back("done"); });
    // The completion has run by now though nothing was unloaded and no frame passed, so a caller
    // waiting for it is not left hanging.
    ExpectError("was not loaded by address");
    EXPECT_THAT(heard, ElementsAre("Main", "done"));
}

TEST_F(SceneLoaderTest, OperationsOfTheBuildListEndWithOrWithoutACompletion) {
    BuildGame();
    CoreSceneManager::sceneLoadingEvent().Add(*this,
                                              [this](bool on) { heard.emplace_back(on ? "on" : "off"); });
    Record(CoreSceneManager::OnLoadingEnded(), "loaded");
    Record(CoreSceneManager::OnUnloadingEnded(), "unloaded");

    CoreSceneManager::LoadSceneAsync("Desert", LoadMode::Additive, [this] { heard.emplace_back("done"); });
    CoreSceneManager::LoadSceneAsync(2, LoadMode::Additive, {});
    EXPECT_TRUE(CoreSceneManager::IsLoading());
    Step();
    // Both requests say "on" at once, and the step then finishes them in order. A completion runs
    // after its scene is built and before "off"; Snow was given none, so no "done" follows it.
    EXPECT_THAT(heard, ElementsAre("on", "on", "Desert", "done", "off", "loaded", "Snow", "off", "loaded"));

    heard.clear();
    CoreSceneManager::UnloadSceneAsync(2, {});
    Step();
    EXPECT_THAT(heard, ElementsAre("on", "unloaded"));
    EXPECT_FALSE(CoreSceneManager::IsSceneExist(2));

    // An unknown name is refused with an error, and the refused request must not leave IsLoading()
    // true.
    EXPECT_THROW(CoreSceneManager::LoadSceneAsync("Nowhere", LoadMode::Single, {}), Error);
    EXPECT_FALSE(CoreSceneManager::IsLoading());
}

}  // namespace
