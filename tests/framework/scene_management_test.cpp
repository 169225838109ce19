/*
 * Checks how a set of scenes is added to the running one, and what follows when the whole set is
 * there. The fixture opens Old and spawns one SceneManagement, whose callback writes "set" behind
 * the scene names in heard. Objects to move and scenes to unload are named before LoadScenes and
 * dealt with after the load.
 */
#include "framework/scene_management.h"
#include "support/engine_test.h"

namespace {

using BrendixCore::Utils::SceneManagement;

class SceneManagementTest : public EngineTest {
protected:
    SceneManagementTest() {
        for (const char* name : {"Old", "Town", "Field"}) {
            Scenes::Register(name, [this](Scene& scene) { heard.push_back(scene.Name()); });
        }
        // Number 0 is Old, the first one registered, which is why the expected lists begin with
        // it.
        Scenes::Load(0);
        sets = Spawn<SceneManagement>();
        sets->SceneLoadCallback = [this] { heard.emplace_back("set"); };
    }

    Ref<SceneManagement> sets;
};

TEST_F(SceneManagementTest, MovesObjectsAndUnloadsOnceTheWholeSetIsThere) {
    const Ref<SceneObject> traveller = SceneObject::Create("Traveller");
    // Field is named last, so it becomes active and receives the traveller, which would otherwise
    // go with Old.
    sets->lastLoadedSceneIsActive = true;
    sets->objectsToMoveToActiveScene = {traveller};
    sets->SetScenesToUnload({"Old"});
    sets->LoadScenes({"Town", "Field"});
    Step(3);

    EXPECT_THAT(heard, ElementsAre("Old", "Town", "Field", "set"));
    EXPECT_EQ(traveller->OwnScene().Name(), "Field");
    EXPECT_FALSE(Scenes::Find("Old"));
    EXPECT_EQ(CountLogged("Scene loaded sucessufully: Town"), 1);
    EXPECT_EQ(CountLogged("Scene Old unloaded"), 1);
}

TEST_F(SceneManagementTest, ASceneThatIsAlreadyThereCountsAsLoaded) {
    sets->LoadScenes({"Old", "Town"});
    Step(3);
    // Both scenes are there already: neither is built again, yet the set still has to report its
    // end.
    sets->LoadScenes({"Town", "Old"});
    Step(3);
    EXPECT_THAT(heard, ElementsAre("Old", "Town", "set", "set"));
}

TEST_F(SceneManagementTest, ASecondOneRemovesItself) {
    SceneObject::Create("Second").Add<SceneManagement>();
    // The whole object goes, not just the component, and it is gone without a frame in between.
    EXPECT_FALSE(Scenes::FindNamed("Second"));
    EXPECT_EQ(SceneManagement::singleton, sets);
}

TEST_F(SceneManagementTest, ASceneMadeActiveByHandStaysSoAndReceivesTheObjects) {
    sets->lastLoadedSceneIsActive = true;
    sets->LoadScenes({"Town"});
    Step(3);
    sets->objectsToMoveToActiveScene = {SceneObject::Create("Traveller")};
    // A choice by hand outranks lastLoadedSceneIsActive: Field is loaded last, but Old stays
    // active and gets the traveller.
    sets->SetActiveSceneManually(*Scenes::Find("Old"));
    sets->LoadScenes({"Field"});
    Step(3);

    EXPECT_EQ(Scenes::Active().Name(), "Old");
    EXPECT_EQ(Scenes::FindNamed("Traveller")->OwnScene().Name(), "Old");
    EXPECT_EQ(CountLogged("Active scene changed. Previour scene: Town"), 1);
}

}  // namespace
