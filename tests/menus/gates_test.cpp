/*
 * Drives a body through a row of trigger gates and checks what the generator lays out and reports.
 * BuildGate is the template that Generate copies, and the sensor in it turns a physics contact
 * into PlayerTriggered. The generator passes that on through its three events, which the fixture
 * writes to `heard` in the order they arrive. Settings on the generator have to be changed before
 * Generate, which reads them while laying the row.
 */
#include "engine/physics/contact_listener.h"
#include "engine/render/mesh_renderer.h"
#include "menus/level_end_factors_generator.h"
#include "support/engine_test.h"

namespace {

using namespace Brendix::LevelEndFactors;

class GateSensor : public Component, public ContactListener {
    void OnTriggerEnter(Collider& /*other*/) override { Object().Get<LevelEndFactor>().PlayerTriggered(); }
};

// The collider has to be a trigger: a solid one would stop the vehicle at the first gate.
LevelEndFactor& BuildGate(SceneObject& root) {
    auto& gate = root.Add<LevelEndFactor>();
    gate.texts = {root.AddChild("Label").Add<Text3D>()};
    gate.renderer = root.Add<MeshRenderer>();
    gate.trigger = root.Add<BoxCollider>();
    gate.trigger->SetTrigger(true);
    root.Add<GateSensor>();
    return gate;
}

class GatesTest : public EngineTest {
protected:
    GatesTest() {
        generator.factorTemplate = Template<LevelEndFactor>("Gate", BuildGate);
        generator.materials = {Material::Lit(), Material::Lit()};
        generator.factorCount = 3;
        generator.spacing = {0, 0, 3};
        generator.OnPlayerTriggered.Add(*this,
                                        [this](int factor) { heard.push_back(std::to_string(factor)); });
        Record(generator.OnFirstFactorTriggered, "first");
        Record(generator.OnLastFactorTriggered, "last");
    }

    // Starts at the origin and covers about 20 units (10 a second for 2 s), well past the last
    // gate at z = 10. Gravity is off so that the body does not drop below the row.
    void DriveThrough() {
        auto& vehicle = Spawn<RigidBody>();
        vehicle.Object().Add<BoxCollider>();
        vehicle.SetUseGravity(false);
        vehicle.SetVelocity({0, 0, 10});
        Run(2);
    }

    // Generating at awake is turned off because the template, materials and count are filled in
    // later, by the constructor body.
    LevelEndFactorsGenerator& generator =
        Spawn<LevelEndFactorsGenerator>([](auto& row) { row.generateAtAwake = false; });
};

TEST_F(GatesTest, ANewRowReplacesTheOldAndEachGateReportsOnce) {
    generator.startOffset = {0, 0, 1};
    generator.Generate();
    // A second call must clear the first row, or there would be six children.
    generator.Generate();
    ASSERT_EQ(generator.Object().ChildCount(), 3u);
    const auto& third = generator.Object().Child(2).Get<LevelEndFactor>();
    // Gate n stands at startOffset + n * spacing, so the third is at 1 + 3 * 3 = 10. Materials
    // take turns, which brings the third gate back to the first one.
    EXPECT_EQ(third.Object().LocalPosition(), Vec3(0, 0, 10));
    EXPECT_EQ(third.texts[0]->text, "x3");
    EXPECT_EQ(third.renderer->SharedMaterial(), generator.materials[0]);

    DriveThrough();
    // A gate's factor is reported before the "first" or "last" event that it causes.
    EXPECT_THAT(heard, ElementsAre("1", "first", "2", "3", "last"));
}

TEST_F(GatesTest, TheFirstPassageCanSwitchTheRowOff) {
    generator.disableAllTriggersOnFirstTrigger = true;
    generator.Generate();
    DriveThrough();

    EXPECT_THAT(heard, ElementsAre("1", "first"));
    // The third gate was never reached, so its collider was switched off by the first passage.
    EXPECT_FALSE(generator.Object().Child(2).Get<Collider>().Enabled());
}

TEST_F(GatesTest, WithoutMaterialsNothingIsLaidOrClearedAndGatesPlacedByHandAreHeard) {
    generator.factorTemplate
        .Instantiate({.parent = generator.Object(), .position = Vec3(0, 0, 5), .rotation = {}})
        .UpdateFactor(7);
    generator.materials.clear();
    // The check comes before the old row is cleared, so the gate placed by hand survives the error
    // and still reports its 7.
    EXPECT_THROW(generator.Generate(), Error);

    DriveThrough();
    EXPECT_THAT(heard, ElementsAre("7", "first"));
}

}  // namespace
