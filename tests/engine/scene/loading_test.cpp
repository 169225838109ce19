/*
 * Checks that scene loads, unloads and asset requests take effect when a frame passes, in the
 * expected order, and that they can be cancelled or fail with a reason. The fixture registers
 * three scenes and a crate template, loads the first scene and then notes each load and unload in
 * a list. Tests issue requests, call Step to carry them out, and read the list, the scenes or the
 * handles.
 */
#include "engine/scene/asset_catalog.h"
#include "support/engine_test.h"

namespace {

class LoadingTest : public EngineTest {
protected:
    LoadingTest() {
        // The loop variable is a string so that " object" can be appended, and each scene's
        // builder keeps its own copy of the name.
        for (const std::string name : {"home", "race", "sky"}) {
            Scenes::Register(name, [name](Scene& scene) { scene.AddObject(name + " object"); });
        }
        Scenes::Load(0);
        // Subscribed after the first load, so the list does not begin with "+home".
        Scenes::OnLoaded().Add(*this, [this](Scene& scene) { heard.push_back("+" + scene.Name()); });
        Scenes::OnUnloaded().Add(*this, [this](Scene& scene) { heard.push_back("-" + scene.Name()); });
        AssetCatalog::AddTemplate("crate", {"crate", [](SceneObject& crate) { crate.Add<Component>(); }});
    }
};

TEST_F(LoadingTest, ASingleLoadReplacesAllButKeptObjects) {
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::LoadAsync("race");
    Scenes::LoadAsync("sky", LoadMode::Additive);
    // A request alone changes nothing; the scene is known but is built in the next step.
    EXPECT_FALSE(Scenes::Find("race")->IsLoaded());

    Step();
    EXPECT_THAT(heard, ElementsAre("-home", "+race", "+sky"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(Scenes::FindNamed("home object"));
    EXPECT_EQ(Scenes::Active().Name(), "race");

    // Index 2 is "sky", the third name registered. Unloading it while it is active must make the
    // remaining scene active again.
    Scenes::SetActive(*Scenes::Find(2));
    Scenes::UnloadAsync(Scenes::Active());
    Step();
    EXPECT_FALSE(Scenes::FindNamed("sky object"));
    EXPECT_EQ(Scenes::Active().Name(), "race");
    EXPECT_THROW(Scenes::LoadAsync("nowhere"), Error);
}

TEST_F(LoadingTest, ReleasingAHandleDestroysItsInstanceOrCancelsItsLoad) {
    const auto finished = AssetCatalog::InstantiateAsync("crate", {.position = kUp});
    Step();
    const Ref<SceneObject> crate = finished.Result();
    EXPECT_EQ(crate->Position(), kUp);
    // The handle kept here is the one that Then returned. Releasing it has to reach back and
    // cancel the load beneath it, or a crate would still appear.
    const auto cancelled = AssetCatalog::InstantiateAsync("crate").Then([](auto) { return 1; });
    cancelled.WhenDone(*this, [](auto&) { ADD_FAILURE(); });

    finished.Release();
    cancelled.Release();
    Step();
    EXPECT_FALSE(Scenes::FindNamed("crate"));
    // Both ways of ending, after the load and before it, have to give up their operation.
    EXPECT_EQ(LoadOperation::HeldCount(), 0);
}

TEST_F(LoadingTest, ALoadFailsWithItsReason) {
    SceneObject& parent = SceneObject::Create("parent");
    const auto orphan = AssetCatalog::InstantiateAsync("crate", {.parent = parent});
    const auto text = AssetCatalog::LoadTextAsync("letter");
    const auto scene = AssetCatalog::LoadSceneAsync("moon", LoadMode::Single);
    // The parent goes after the request but before the step that would attach the crate to it.
    parent.DestroyImmediately();
    Step();
    EXPECT_THAT(orphan.Failure(), testing::HasSubstr("parent"));
    EXPECT_THAT(text.Failure(), testing::HasSubstr("letter"));
    EXPECT_THAT(scene.Failure(), testing::HasSubstr("moon"));
    // A single load normally replaces the current scene. As this one failed, the current scene
    // must stay.
    EXPECT_TRUE(Scenes::Find("home"));
}

}  // namespace
