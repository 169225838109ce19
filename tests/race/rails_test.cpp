/*
 * Checks how drawn meshes become a vehicle's two rails, how a scaler shrinks its object, and how a
 * pool switches between ready-made rails. The drawer tests raise the mesh drawer's event by hand,
 * which makes the rail drawer move one mesh to each hub and replace the previous pair. The pool
 * tests ask for a rail by index and then let frames pass, because a switch is played out over time
 * and both rails are active meanwhile.
 */
#include "engine/geometry/mesh_builder.h"
#include "race/race_test.h"
#include "race/rail_drawer.h"
#include "race/rail_pool.h"
#include "race/rail_scaler.h"

namespace {

using Brendix::Draw::MeshDrawerFromUI;
using Brendix::Vortano::RailDrawer;
using MeshOperations::ExtrudedMesh;

class RailDrawerTest : public RaceTest {
protected:
    RailDrawerTest() {
        SceneObject& source = SceneObject::Create("Mesh drawer");
        // The source stays inactive; `Draw` raises its event in its place.
        source.SetActive(false);
        meshDrawer = source.Add<MeshDrawerFromUI>();
        railDrawer = Spawn<RailDrawer>([this](RailDrawer& rails) {
            rails.drawer = meshDrawer;
            rails.leftSideParent = scaler.Object().AddChild("Left");
            rails.rightSideParent = scaler.Object().AddChild("Right");
            rails.leftSidePivotRef = scaler.Object().AddChild("Left hub", {0, 1, 5});
            rails.rightSidePivotRef = scaler.Object().AddChild("Right hub", {1, 1, 5});
            // The turn by -90 degrees about y takes a rail drawn along x to z, so the right rail
            // should run from (1, 1, 5) to (1, 1, 6).
            rails.rightSidePivotRef->SetLocalRotation(Euler(0, -90, 0));
        });
        Record(railDrawer->OnRailsGenerated, "mounted");
    }

    /// Hands over meshes that run from (2, 0, 1) to (3, 0, 1).
    MeshDrawerFromUI::Meshes Draw(int count = 2) {
        MeshDrawerFromUI::Meshes meshes;
        for (int i = 0; i < count; ++i) {
            ExtrudedMesh& mesh = Spawn<ExtrudedMesh>([](ExtrudedMesh& made) {
                // The object lies away from its first extrusion, so setting the object itself on a
                // hub would not put the rail's start there.
                made.Object().SetPosition({-4, 7, 1});
                made.targetMeshFilter = made.Object().Add<MeshFilter>();
                made.targetMeshFilter->SetSharedMesh(MakeDisc(0.1f, 4));
            });
            mesh.AddExtrusionFromLast(ComposeMatrix({2, 0, 1}));
            mesh.AddExtrusionFromLast(ComposeMatrix({3, 0, 1}));
            meshes.emplace_back(mesh);
        }
        meshDrawer->OnMeshesGenerated.Raise(meshes);
        return meshes;
    }

    RailScaler& scaler = Spawn<RailScaler>();
    Ref<MeshDrawerFromUI> meshDrawer;
    Ref<RailDrawer> railDrawer;
};

TEST_F(RailDrawerTest, NewRailsPopInAtTheHubsAtFullSizeWhateverCameBefore) {
    // What happens between two drawings: growth finishes, has not begun, or is two frames in, or
    // the parent is shrunk to half or to nothing. The next pair has to come out the same each
    // time.
    const std::function<void()> histories[] = {
        [this] { Run(1); },
        [] {},
        [this] { Step(2); },
        [this] { scaler.ScaleDown(0.5f); },
        [this] { scaler.ScaleDown(1); },
    };
    for (const auto& history : histories) {
        const auto old = Draw();
        history();
        const auto rails = Draw();
        EXPECT_THAT(rails[0]->Object().WorldScale(), IsNear(Vec3(0)));
        Run(0.3f);
        EXPECT_FALSE(old[0] || old[1]);
        EXPECT_THAT(rails[0]->Extrusions()[0].Position(), IsNear(Vec3(0, 1, 5)));
        // The points are 1 apart, as they were drawn, which shows that the scale is back to full.
        EXPECT_THAT(rails[0]->Extrusions()[1].Position(), IsNear(Vec3(1, 1, 5)));
        EXPECT_THAT(rails[1]->Extrusions()[0].Position(), IsNear(Vec3(1, 1, 5)));
        EXPECT_THAT(rails[1]->Extrusions()[1].Position(), IsNear(Vec3(1, 1, 6)));
    }
}

TEST_F(RailDrawerTest, TheOldRailsStayForASingleMeshOrWhileDisabled) {
    const auto rails = Draw();
    // One mesh cannot serve two hubs: the drawing ends in an error, and it must do so before the
    // old pair is removed.
    Draw(1);
    ExpectError("out of range");
    railDrawer->SetEnabled(false);
    Draw();
    Step();
    EXPECT_TRUE(rails[0] && rails[1]);
    EXPECT_THAT(heard, ElementsAre("mounted"));
}

TEST_F(RaceTest, AScalerShrinksInThePlaneAndThenToNothing) {
    // Taking 0.05 from x and y leaves z alone until one of them reaches 0 or less; then the whole
    // scale becomes 0. An x of 0.04 would go below 0, and 0.05 lands exactly on it.
    const std::pair<Vec3, Vec3> cases[] = {
        {{1, 1, 1}, {0.95f, 0.95f, 1}}, {{0.04f, 0.5f, 1}, {0, 0, 0}}, {{0.05f, 1, 1}, {0, 0, 0}}};
    RailScaler& scaler = Spawn<RailScaler>();
    for (const auto& [before, after] : cases) {
        scaler.Object().SetLocalScale(before);
        scaler.ScaleDown(0.05f);
        EXPECT_THAT(scaler.Object().LocalScale(), IsNear(after));
    }
}

class RailPoolTest : public RaceTest {
protected:
    RailPoolTest() {
        for (int i = 0; i < 3; ++i) AddRail(pool.Object()).Object().SetActive(false);
        pool.ChangeRail(0);
        Run(0.3f);
    }

    void ExpectOnlyShown(int index) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pool.Rails()[i]->Object().IsActive(), i == index) << i;
        EXPECT_THAT(ShownScale(*pool.Rails()[index]), IsNear(Vec3(1)));
    }

    RailPool& pool = Spawn<RailPool>();
};

TEST_F(RailPoolTest, OneRailGrowsWhileTheOtherShrinks) {
    const Rail& next = pool.ChangeRail(2);
    Step(3);
    EXPECT_TRUE(next.Object().IsActive() && pool.Rails()[0]->Object().IsActive());
    // Three frames are a fifth of the switch, so one rail has grown to 0.2 while the other has
    // shrunk to 0.8.
    EXPECT_THAT(ShownScale(next), IsNear(Vec3(0.2f)));
    EXPECT_THAT(ShownScale(*pool.Rails()[0]), IsNear(Vec3(0.8f)));
    Run(0.25f);
    ExpectOnlyShown(2);
}

TEST_F(RailPoolTest, TheRailAskedForLastStaysShown) {
    pool.ChangeRail(0);
    // Valid indices are 0 to 2. A refused index must leave the shown rail as it is.
    EXPECT_THROW(pool.ChangeRail(3), Error);
    EXPECT_THROW(pool.ChangeRail(-1), Error);
    Run(0.3f);
    ExpectOnlyShown(0);

    pool.ChangeRail(1);
    Step(3);
    // Turns back in the middle of a switch: rail 0 is still shrinking and has to grow again, and
    // rail 1 must end up inactive.
    pool.ChangeRail(0);
    Run(0.3f);
    ExpectOnlyShown(0);
}

}  // namespace
