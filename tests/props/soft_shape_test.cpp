/*
 * Checks shapes made of small boxes that are joined to their neighbours and can be broken apart.
 * Fragments come from MakeShape or from a generator that reads a texture or a mesh, and Glue then
 * adds the SoftyShape that joins them, so the fragments must exist first. Joints take their
 * settings from the shared config. The tests cover shapes at rest, breaking by call and by load,
 * vanishing, colouring and faulty settings.
 */
#include "props/softy_generators.h"
#include "props/softy_shape_colorizer.h"
#include "props_test.h"

using namespace Brendix::Softy;

namespace {

constexpr int kFragmentLayer = 9;

class SoftShapeTest : public PropsTest {
protected:
    // The template reads config when a fragment is instantiated, not when Fragment() is called, so
    // a test has to change or replace config before it builds the shape.
    Template<SoftyFragment> Fragment() {
        return {"Fragment", [this](SceneObject& object) -> SoftyFragment& {
                    object.SetLayer(kFragmentLayer);
                    // Boxes of 0.19 placed 0.2 apart leave a gap of 0.01, so neighbours do not
                    // touch and only their joints hold them together.
                    object.Add<BoxCollider>().SetSize(Vec3(0.19f));
                    auto& fragment = object.Add<SoftyFragment>();
                    fragment.body = object.Add<RigidBody>();
                    fragment.body->SetMass(0.1f);
                    fragment.renderer = AddMesh(object, MeshBuilder().Box({}, Vec3(0.19f)).Build());
                    fragment.jointConfig = config;
                    return fragment;
                }};
    }

    static SoftyShape& Glue(SceneObject& root) {
        return root.Add<SoftyShape>([](SoftyShape& shape) {
            shape.softyFragmentMask = {kFragmentLayer};
            // With fragments 0.2 apart the nearest face of a neighbour is 0.105 from a fragment's
            // centre, within this radius, while the nearest edge of a diagonal one is about 0.148
            // away and stays out of reach.
            shape.raycastRadius = 0.12f;
        });
    }

    SoftyShape& MakeShape(const std::vector<Vec3>& positions) {
        SceneObject& root = SceneObject::Create("Shape");
        for (const Vec3 position : positions) Fragment().Instantiate({.parent = root, .position = position});
        return Glue(root);
    }

    // Measures the diagonal of the box around the fragments' centres, which grows when they
    // scatter. The fragments must all still exist, as each Ref is followed.
    static float Spread(const std::vector<Ref<SoftyFragment>>& fragments) {
        Bounds bounds;
        for (const auto& fragment : fragments) bounds.Include(fragment->Object().Position());
        return Length(bounds.Size());
    }

    Ref<SoftyJointConfig> config = CreateAsset<SoftyJointConfig>();
};

TEST_F(SoftShapeTest, APictureOfFragmentsHoldsTogetherAtRestAndComesApartWhenBroken) {
    Relaunch(WithGraphics());
    // The config made with the fixture dates from before Relaunch, so it is created again, and
    // early enough for the fragments to take the new one.
    config = CreateAsset<SoftyJointConfig>();
    AddFloor();
    AddCamera({0, 1.2f, -4.5f});

    auto& generator = Spawn<SoftyGeneratorFromTexture>();
    generator.Object().SetPosition({0, 0.9f, 0});
    generator.fragmentTemplate = Fragment();
    generator.xRow = 6;
    generator.texture = std::make_shared<Texture>(IVec2(6, 8), Rgb(0x2f7bff));
    for (int y = 0; y < 4; ++y) {
        for (const int x : {2, 3}) generator.texture->SetPixel(x, y, kTransparent);  // An arch.
    }
    generator.texture->SetPixel(0, 7, Rgb(0xffcf33));
    generator.Generate();

    SoftyShape& shape = Glue(generator.Object());
    // A copy is kept because the shape's own list drops fragments that break, and they are
    // measured again afterwards.
    const auto fragments = shape.Fragments();
    // The texture has 6 * 8 = 48 pixels, and the 8 transparent ones of the arch give no fragment.
    ASSERT_EQ(fragments.size(), 40);
    // Fragments run up one column after the other, so index 7 is pixel (0, 7), the yellow one.
    // With a spacing of 0.2 it lies at x = (0 - 3) * 0.2 = -0.6 and y = 0.9 + (7 - 4) * 0.2 = 1.5.
    EXPECT_THAT(fragments[7]->Object().Position(), IsNear(Vec3(-0.6f, 1.5f, 0)));
    EXPECT_THAT(fragments[7]->GetRenderer().SharedMaterial()->color, LooksLike(Rgb(0xffcf33)));

    const float spread = Spread(fragments);
    Run(3);
    EXPECT_NEAR(Spread(fragments), spread, 0.03f);
    SavePicture("props-soft-shape");

    Record(shape.OnBreakAnyFragment, "one");
    Record(shape.OnAllFragmentsBroken, "all");
    shape.BreakAllFragments();
    // The second call finds nothing left to break and must add no events: 40 single ones and one
    // for the whole shape make 41.
    shape.BreakAllFragments();
    EXPECT_EQ(heard.size(), 41);
    EXPECT_EQ(heard.back(), "all");

    auto& ball = AddBall("Ball", {-0.3f, 1, -1.5f});
    ball.SetVelocity({1, 1, 6});
    Run(1.5f);
    EXPECT_THAT(Scenes::FindAll<FixedJoint>(), IsEmpty());
    EXPECT_GT(Spread(fragments), 1.5f * spread);
    SavePicture("props-soft-shape-broken");
}

TEST_F(SoftShapeTest, NeighboursOfOneShapeAreJoinedOnceAndALonerNeverBreaks) {
    MakeShape({{0, 0.2f, 0}});  // A stranger within reach.
    SoftyShape& shape = MakeShape({{0, 0, 0}, {0.2f, 0, 0}, {5, 0, 0}});
    const auto fragments = shape.Fragments();
    // The stranger is as close to the first fragment as its true neighbour but belongs to another
    // shape. The pair shares one joint, held by the first fragment, and the third is too far away
    // to get any.
    ASSERT_EQ(Scenes::FindAll<FixedJoint>().size(), 1);
    EXPECT_EQ(fragments[0]->Object().Get<FixedJoint>().ConnectedBody(), fragments[1]->body);

    fragments[0]->BreakAllJoints();
    EXPECT_EQ(fragments[0]->Object().Parent()->Name(), "Broken Fragments");
    EXPECT_GT(fragments[0]->Body().Velocity().y, 1);
    // Right after the break, before a step has run, the fragment at the other end still counts the
    // connection.
    EXPECT_TRUE(fragments[1]->HasConnection(*fragments[0]));

    Step();
    Record(shape.OnAllFragmentsBroken, "all");
    shape.BreakAllFragments();
    // The loner has no joint that could break, so it stays in the list, and the event for a
    // completely broken shape does not come.
    EXPECT_THAT(shape.Fragments(), ElementsAre(fragments[2]));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SoftShapeTest, ABrokenFragmentVanishesOnceItHasFallenFarEnough) {
    AddFloor();
    SoftyShape& grounded = MakeShape({{0, 0.1f, 0}, {0.2f, 0.1f, 0}});
    // The floor reaches from -20 to 20, so the shapes at x = 30 and x = -30 have nothing beneath
    // them and fall.
    SoftyShape& overEdge = MakeShape({{30, 0.1f, 0}, {30.2f, 0.1f, 0}});
    SoftyShape& unbroken = MakeShape({{-30, 0.1f, 0}, {-29.8f, 0.1f, 0}});
    std::vector<Ref<SoftyFragment>> fragments;
    for (const SoftyShape* shape : {&grounded, &overEdge, &unbroken}) {
        for (const auto& fragment : shape->Fragments()) {
            // Set before breaking. Of the three pairs, the first breaks but lands on the floor,
            // the second breaks and falls, and the third falls without being broken; only the
            // second may vanish.
            fragment->dropToVanish = 2;
            fragments.push_back(fragment);
        }
    }
    grounded.BreakAllFragments();
    overEdge.BreakAllFragments();

    // Free fall covers about 0.44 units in 0.3 seconds, less than the 2 needed to vanish, so all
    // six are still there.
    Run(0.3f);
    for (const auto& fragment : fragments) EXPECT_TRUE(fragment);
    Run(1.5f);
    EXPECT_TRUE(fragments[0] && fragments[1]);
    EXPECT_FALSE(fragments[2] || fragments[3]);
    ASSERT_TRUE(fragments[4] && fragments[5]);
    EXPECT_LT(fragments[4]->Object().Position().y, -5);
}

TEST_F(SoftShapeTest, LoadTearsAJointOnlyIfItCanBreak) {
    for (const bool canBreak : {true, false}) {
        config->canBreak = canBreak;
        SoftyShape& shape = MakeShape({{0, 0, 0}, {0.2f, 0, 0}});
        shape.Fragments()[1]->Body().SetKinematic(true);
        // The other fragment is kinematic and cannot give way, so the whole pull on this one goes
        // into the joint.
        shape.Fragments()[0]->Body().AddForce(-kRight * 1000.0f);
        Run(0.1f);
        EXPECT_EQ(Scenes::FindAll<FixedJoint>().empty(), canBreak);
        // A joint torn by load does not remove its fragments from the shape, unlike
        // BreakAllFragments.
        EXPECT_EQ(shape.Fragments().size(), 2);
        // Removed at once because the next pass builds its shape in the same place.
        shape.Object().DestroyImmediately();
    }
}

TEST_F(SoftShapeTest, AMeshGetsAFragmentAtEachCornerAndAGradientFromTheBottomUp) {
    auto& generator = Spawn<SoftyGeneratorFromMesh>();
    generator.Object().AddChild("Laid by hand");
    generator.fragmentTemplate = Fragment();
    generator.mesh = MeshBuilder().Box({}, Vec3(1)).Build();
    generator.scale = 0.2f;
    generator.Generate();
    // One fragment for each corner of the box; the child that was there before has been replaced.
    ASSERT_EQ(generator.Object().ChildCount(), 8);

    SoftyShape& shape = Glue(generator.Object());
    Spawn<SoftyShapeColorizer>([&](auto& colors) {
        colors.softyShape = shape;
        colors.gradient = {{{0, kBlack}, {1, kWhite}}};
        colors.orderByY = true;
    });
    Step();
    for (const auto& fragment : shape.Fragments()) {
        const float shade = fragment->GetRenderer().SharedMaterial()->color.r;
        EXPECT_EQ(shade >= 0.5f, fragment->Object().Position().y > 0);
        // The shades are spread as index / 8 from the lowest fragment up: 0 to 3/8 for the bottom
        // four, 4/8 to 7/8 for the top four. Pure white at 1 is not reached.
        EXPECT_LE(shade, 7.0f / 8);
    }
}

TEST_F(SoftShapeTest, MissingSettingsAreErrorsThatNameTheObject) {
    const auto namesIt = testing::ThrowsMessage<Error>(testing::HasSubstr("SoftyGenerator"));
    EXPECT_THAT([] { Spawn<SoftyGeneratorFromMesh>().Generate(); }, namesIt);
    EXPECT_THAT([] { Spawn<SoftyGeneratorFromTexture>().Generate(); }, namesIt);

    auto& untinted = Spawn<SoftyGeneratorFromTexture>();
    untinted.Object().AddChild("Laid by hand");
    untinted.texture = std::make_shared<Texture>(IVec2(2, 2), kWhite);
    // This fragment has no renderer to take the pixel's colour, so Generate fails midway.
    untinted.fragmentTemplate = {
        "Bare", [](SceneObject& object) -> SoftyFragment& { return object.Add<SoftyFragment>(); }};
    EXPECT_THAT([&] { untinted.Generate(); }, namesIt);
    // A failed run must keep the children that were there before, although a successful one
    // replaces them. The half-built fragment is gone after the next step.
    EXPECT_THAT(untinted.Object().Children(), ElementsAre(Scenes::FindNamed("Laid by hand")));
    Step();
    EXPECT_FALSE(Scenes::FindNamed("Bare"));

    config = nullptr;
    // Two neighbours are needed here, since the configuration matters only when there is a joint
    // to make.
    MakeShape({{0, 0, 0}, {0.2f, 0, 0}});
    ExpectError("\"Fragment\" has no joint configuration");
}

}  // namespace
