/*
 * Checks which instance of a singleton stays when it is made on demand, placed in a scene or met
 * by a rival. Counter tallies creations minus destructions, so 1 means that a single instance went
 * through its creation hook. LoadScene replaces the running scene, and with it whatever was not
 * kept.
 */
#include "engine/core/service.h"
#include "framework/singleton.h"
#include "support/engine_test.h"

namespace Example {

struct Counter : BrendixCore::Utils::Singleton<Counter> {
    // The tests count from zero, so a tally left over from an earlier one would break them.
    static inline PerRun<int> instances;

    void OnInstanceCreated() override { instances = instances + 1; }
    void OnInstanceDestroyed() override { instances = instances - 1; }
};

}  // namespace Example

namespace {

using Example::Counter;

class SingletonTest : public EngineTest {
protected:
    void LoadScene(const SceneBuilder& build) {
        Scenes::LoadAsync("Scene", build, LoadMode::Single);
        Step();
    }
};

TEST_F(SingletonTest, IsMadeOnDemandAndOutlivesItsRivals) {
    const Ref<Counter> first = Counter::Instance();
    EXPECT_EQ(first->Object().Name(), "Example::Counter (Singleton)");

    LoadScene([](Scene& scene) { scene.AddObject("Second").Add<Counter>(); });
    // The rival is removed with its object, and the tally below stays at 1.
    EXPECT_FALSE(Scenes::FindNamed("Second"));
    EXPECT_EQ(&Counter::Instance(), first.Get());
    EXPECT_EQ(Counter::instances, 1);
}

TEST_F(SingletonTest, OneThatIsNotKeptMakesWayForTheNext) {
    for (const char* name : {"First", "Second"}) {
        // The flag is set after Add returns and still takes effect, as the scene is being built.
        // The first one leaves with its scene, so the second is not a rival.
        LoadScene([name](Scene& scene) { scene.AddObject(name).Add<Counter>().keepAlive = false; });
        EXPECT_EQ(Counter::Instance().Object().Name(), name);
        EXPECT_EQ(Counter::instances, 1);
    }
}

TEST_F(SingletonTest, OneMadeWhileASceneIsBuiltIsWholeAtOnceAndKept) {
    LoadScene([](Scene& scene) {
        scene.AddObject("Before");
        const Counter& made = Counter::Instance();
        // The creation hook has run before Instance() returns, even inside a builder.
        EXPECT_EQ(Counter::instances, 1);
        EXPECT_EQ(&Counter::Instance(), &made);
    });
    LoadScene([](Scene& scene) { scene.AddObject("Next").Add<Counter>(); });
    EXPECT_EQ(Counter::Instance().Object().Name(), "Example::Counter (Singleton)");
    EXPECT_FALSE(Scenes::FindNamed("Next"));
    EXPECT_EQ(Counter::instances, 1);
}

TEST_F(SingletonTest, OneFoundAheadOfItsCreationStaysInItsScene) {
    LoadScene([](Scene& scene) {
        const Counter& early = scene.AddObject("Early").Add<Counter>();
        EXPECT_EQ(&Counter::Instance(), &early);
    });
    EXPECT_EQ(Scenes::FindNamed("Early")->OwnScene().Name(), "Scene");
    // Instance() took the component as it found it, before its own creation. The hook did not run,
    // hence the 0, and the object was not moved out to be kept.
    EXPECT_EQ(Counter::instances, 0);
}

}  // namespace
