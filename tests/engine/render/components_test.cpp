/*
 * Checks renderer components without looking at pixels: own copies of meshes and materials,
 * postponed mesh writes, the choice of atmosphere, particle effects and animations. Tests change a
 * component, let frames pass with Step or Run where time matters, and then read bounds, counts or
 * the notes that callbacks left in a list.
 */
#include "engine/geometry/mesh_builder.h"
#include "engine/render/animator.h"
#include "engine/render/atmosphere.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "support/engine_test.h"

namespace {

using RenderComponentsTest = EngineTest;

TEST_F(RenderComponentsTest, OwnCopiesAreMadeOnceAndLeaveTheSharedOnesAlone) {
    const MaterialPtr material = Material::Lit();
    material->SetFloat("_Progress", 0.25f);
    const MeshPtr mesh = MeshBuilder().Box({}, Vec3(2)).Build();
    MeshRenderer& renderer = AddMesh(SceneObject::Create("Box"), mesh, material);
    auto& filter = renderer.Object().Get<MeshFilter>();

    EXPECT_EQ(renderer.OwnMaterial()->GetFloat("_Progress"), 0.25f);
    const MaterialPtr own = renderer.OwnMaterial();
    own->SetFloat("_Progress", 1);
    // Clears the filter's own copy, so the renderer's bounds become empty while the shared mesh
    // keeps its vertices.
    filter.OwnMesh()->Clear();

    EXPECT_EQ(renderer.OwnMaterial(), own);
    EXPECT_EQ(material->GetFloat("_Progress"), 0.25f);
    EXPECT_TRUE(renderer.WorldBounds().IsEmpty());
    EXPECT_FALSE(mesh->Vertices().empty());

    renderer.SetSharedMaterial(material);
    // Setting a shared material drops the earlier copy, and asking for an own one must copy again,
    // not hand out the shared one.
    EXPECT_NE(renderer.OwnMaterial(), material);
}

TEST_F(RenderComponentsTest, AWriteThatWaitsForAReaderRunsOnceAndOnlyTheLastOne) {
    MeshRenderer& renderer = AddMesh(SceneObject::Create("Rope"), nullptr);
    auto& filter = renderer.Object().Get<MeshFilter>();
    const MeshPtr mesh = filter.OwnMesh();
    std::vector<float> sizes;
    const auto writeBox = [&](float size) {
        // The size is captured by value because the write runs after writeBox has returned; the
        // list and the mesh outlive it and are taken by reference.
        return [&, size] {
            sizes.push_back(size);
            *mesh = *MeshBuilder().Box({}, Vec3(size)).Build();
        };
    };

    filter.WriteWhenRead(writeBox(1));
    filter.WriteWhenRead(writeBox(2));
    EXPECT_TRUE(sizes.empty());
    // Asking for bounds counts as reading and runs the waiting write. The second read finds
    // nothing left to do, so the list holds a single 2.
    EXPECT_FLOAT_EQ(renderer.WorldBounds().Size().x, 2);
    EXPECT_FLOAT_EQ(filter.SharedMesh()->LocalBounds().Size().x, 2);
    EXPECT_EQ(sizes, std::vector<float>{2});

    // A mesh put in its place first leaves the old one as it would have been.
    filter.WriteWhenRead(writeBox(3));
    filter.SetSharedMesh(nullptr);
    EXPECT_FLOAT_EQ(mesh->LocalBounds().Size().x, 3);
}

TEST_F(RenderComponentsTest, TheActiveScenesAtmosphereWins) {
    const auto load = [this](float fogEnd) {
        const auto handle = Scenes::LoadAsync(
            "Level", [=](Scene& scene) { scene.AddObject("Air").Add<Atmosphere>().lighting.fogEnd = fogEnd; },
            LoadMode::Additive);
        Step();
        return handle.Result();
    };
    Scenes::SetActive(SceneObject::Create("Without an atmosphere").OwnScene());
    const Ref<Scene> first = load(50);
    load(70);
    // While the active scene has no atmosphere, the one loaded last is used.
    EXPECT_EQ(Atmosphere::Current().fogEnd, 70);
    Scenes::SetActive(*first);
    EXPECT_EQ(Atmosphere::Current().fogEnd, 50);
}

TEST_F(RenderComponentsTest, AnEffectPlaysWithItsChildrenAndDiesDown) {
    auto& splash = Spawn<ParticleEffect>();
    auto& mist = splash.Object().AddChild("Mist").Add<ParticleEffect>();
    mist.burst = 0;
    mist.rate = 21;
    mist.duration = 0.5f;
    mist.lifetime = {2, 2};
    // A copy of the shared generator as it is now. If both still give the same number at the end,
    // the effects drew nothing from the shared one.
    Random untouched = Random::Shared();

    splash.Play();
    EXPECT_EQ(splash.ParticleCount(), 12);
    Run(1);
    EXPECT_FALSE(splash.IsPlaying());
    // 21 per second for 0.5 s makes 10.5, so 10 whole particles. They live 2 s, hence the last is
    // gone before 3 s have passed.
    EXPECT_EQ(mist.ParticleCount(), 10);
    Run(2);
    EXPECT_FALSE(mist.IsPlaying());

    mist.loops = true;
    splash.Play();
    Run(5);
    // In an endless effect births and deaths balance at rate times lifetime: 21 * 2 = 42.
    EXPECT_NEAR(mist.ParticleCount(), 42, 1);
    splash.Stop();
    Run(2.1f);
    EXPECT_FALSE(mist.IsPlaying());
    EXPECT_EQ(Random::Shared().Float(), untouched.Float());
}

TEST_F(RenderComponentsTest, ParticlesFlyOnWhereTheyWereThrown) {
    auto& effect = Spawn<ParticleEffect>();
    effect.spread = 0;
    effect.speed = {4, 4};
    effect.lifetime = {9, 9};
    effect.acceleration = {2, 0, 0};
    effect.Play();
    effect.Object().SetPosition({0, 0, 50});
    Run(1);
    // After 1 s the pull has moved them by 2 / 2 = 1 in x and their speed by 4 in y. The effect's
    // own move to z = 50 leaves them behind.
    EXPECT_THAT(effect.WorldBounds().Center(), IsNear(Vec3(1, 4, 0)));

    effect.drag = 2;
    Run(7);
    // The place follows from the age alone, as if the drag had acted since birth. At 8 s, x is (2
    // / 2) * 8 - 2 / 4 = 7.5, and y has nearly reached its limit of 4 / 2 = 2.
    EXPECT_THAT(effect.WorldBounds().Center(), IsNear(Vec3(7.5f, 2, 0)));
}

TEST_F(RenderComponentsTest, AnAnimationEndsOnItsLastPoseAndReturnsUnlessItIsEndless) {
    frameSeconds = 0.1f;
    const auto note = [this](const char* name) {
        return [this, name](float seconds) { heard.push_back(fmt::format("{} {:.2f}", name, seconds)); };
    };
    auto& animator = Spawn<Animator>();
    // The number is a state's length in seconds; without one a state goes on until another
    // trigger.
    animator.states = {{"Idle", note("idle")}, {"Bounce", note("bounce"), 0.15f}, {"Dance"}};

    animator.SetTrigger("Bounce");
    Step(3);
    // The second frame would reach 0.20 but is held at 0.15, so the last pose is shown exactly.
    // Idle then starts from its own beginning.
    EXPECT_THAT(heard, ElementsAre("bounce 0.10", "bounce 0.15", "idle 0.10"));

    animator.SetTrigger("Dance");
    Run(5);
    EXPECT_EQ(animator.CurrentState(), "Dance");
    EXPECT_THROW(animator.SetTrigger("Fly"), Error);
}

}  // namespace
