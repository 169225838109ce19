/*
 * Runs races on the shipped tracks frame by frame and measures what the vehicles, rails and
 * obstacles do. Load relaunches the game, picks a level and perhaps a track, and builds the
 * runner, whose callback steps one frame and then calls the test's hook. A scripted player or a
 * fixed set of strokes then races through that runner, while the helpers read positions and
 * colliders straight from the scene. The runner and the hook are the fixture's shared state, so a
 * test loads a track before it races or measures, and clears a hook that should not see the next
 * load.
 */
#include "autoplay/race_runner.h"
#include "content/game.h"
#include "content/game_assets.h"
#include "content/layers.h"
#include "content/platforms/platform_builder.h"
#include "content/platforms/platform_catalog.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/asset_catalog.h"
#include "framework/debug_options.h"
#include "props/constant_torque.h"
#include "props/rope.h"
#include "props/softy_shape.h"
#include "race/rail_clearance.h"
#include "race/rail_holder.h"
#include "support/engine_test.h"
#include "track/platform.h"

namespace {

using Brendix::Vortano::RailClearance;

/// Really races the shipped scenes, on the real tracks.
class RacingTest : public EngineTest {
protected:
    // The old runner goes before the game is relaunched. The new one looks up `afterFrame` at each
    // frame, so a test may set the hook after Load, or before it to have it in place while the
    // track is being laid.
    void Load(int level, std::optional<int> track = {}) {
        runner.reset();
        Relaunch();
        StartGame();
        StartAtLevel(level, track);
        runner.emplace([this] {
            Step();
            if (afterFrame) afterFrame();
        });
        runner->WaitForTrack();
    }

    void LoadTrack(std::string_view name) { Load(1, TrackNumber(name)); }
    // Track numbers start at 1, so the first design is 0 + 1. The subtraction needs
    // PlatformDesignNamed to return a reference into the PlatformDesigns() array itself; with a
    // copy it would be meaningless.
    static int TrackNumber(std::string_view name) {
        return static_cast<int>(&PlatformDesignNamed(name) - PlatformDesigns().data()) + 1;
    }

    /// The first `T` along the player's lane.
    template <class T>
    static T& FirstInPlayersLane() {
        Ref<T> first;
        for (const Ref<T>& each : Scenes::FindAll<T>()) {
            const Vec3 at = each->Object().Position();
            // The order in which the scene lists its objects does not matter: the smallest z wins
            // among those less than 1 to the side of the lane.
            if (std::abs(at.x - kPlayerLane) < 1 && (!first || at.z < first->Object().Position().z))
                first = each;
        }
        Require(first, "the player's lane has no {}", TypeName(typeid(T)));
        return *first;
    }

    // The race goes on from where it stands, so two calls in a row play one race in two parts.
    // With 0 seconds the report serves just to tell which platforms were laid.
    RaceReport RaceScripted(double seconds = 180) {
        ScriptedPlayer player;
        return runner->Race(player, seconds);
    }

    RaceReport RaceOn(const Stroke& stroke, double seconds = 180) {
        StrokePlayer player({stroke});
        return runner->Race(player, seconds);
    }

    static Vec3 PlayerPosition() { return Assets().playerPosition.Value(); }
    static SceneObject& Wheel() { return Scenes::FindWithTag(Tag::kPlayer)->Child("Wheel"); }

    /// How far from the hub the farthest collider of the player's rails lies.
    static float SolidReach() {
        // Only y and z count, as the wheel turns about the x axis: an offset of 0.3 up and 0.4
        // forward gives 0.5, whatever its x. It measures to the colliders' centres, and is 0 when
        // there are none.
        float reach = 0;
        for (const Ref<Collider>& collider : Wheel().Get<RailHolder>().GetColliders()) {
            const Vec3 offset = collider->Object().Position() - Wheel().Position();
            reach = std::max(reach, std::hypot(offset.y, offset.z));
        }
        return reach;
    }

    /// Whether the collider's centre lies inside something solid of the track.
    static bool IsInsideTheScenery(const Ref<Collider>& collider) {
        // The tiny radius makes this a test of a point. Just the first `count` entries are filled,
        // and triggers are passed over because they stop nothing.
        std::array<Ref<Collider>, 4> found;
        const int count = Physics::OverlapSphere(collider->Object().Position(), 1e-3f, found,
                                                 {Layer::kPlatform, Layer::kObstacle});
        return std::any_of(found.begin(), found.begin() + count,
                           [](const Ref<Collider>& each) { return !each->IsTrigger(); });
    }

    // Also true when there are no rails at all. Right after a drawing the old rails may still be
    // on, so tests wait for this to turn false before they wait for it to be true.
    static bool AllRailsOn() {
        return std::ranges::all_of(Wheel().Get<RailHolder>().GetColliders(),
                                   [](const Ref<Collider>& each) { return each->Enabled(); });
    }

    static std::ptrdiff_t RailsInsideTheScenery() {
        return std::ranges::count_if(Wheel().Get<RailHolder>().GetColliders(), IsInsideTheScenery);
    }

    /// The box of the first piece of that name along the player's lane.
    static Bounds FirstPieceInPlayersLane(std::string_view name) {
        std::optional<Bounds> first;
        for (const Ref<BoxCollider>& box : Scenes::FindAll<BoxCollider>()) {
            const Vec3 at = box->Object().ToWorld(box->Center());
            if (box->Object().Name() != name || std::abs(at.x - kPlayerLane) >= 1) continue;
            // The size is used as it stands, so the box is right for pieces that are neither
            // turned nor scaled. A centre at z = 10 and a depth of 2 give 9 to 11.
            const Bounds bounds{at - box->Size() / 2.0f, at + box->Size() / 2.0f};
            if (!first || bounds.min.z < first->min.z) first = bounds;
        }
        Require(first.has_value(), "the player's lane has no {}", name);
        return *first;
    }

    /// Turns the wheel about its hub until the player's farthest rail collider lies `direction` from it.
    static void TurnTheRailsTo(Vec3 direction) {
        Vec3 tip{0};
        for (const Ref<Collider>& collider : Wheel().Get<RailHolder>().GetColliders()) {
            const Vec3 offset = collider->Object().Position() - Wheel().Position();
            if (std::hypot(offset.y, offset.z) > Length(tip)) tip = {0, offset.y, offset.z};
        }
        // The signed angle about x; atan2 needs no unit vectors. A tip along +z and a direction
        // along +y give a cross x of -1 and a dot of 0, so -90 degrees. Without colliders both are
        // 0 and the wheel stays as it is.
        const float degrees = Degrees(std::atan2(Cross(tip, direction).x, Dot(tip, direction)));
        Wheel().SetRotation(AngleAxis(degrees, kRight) * Wheel().Rotation());
    }

    std::optional<RaceRunner> runner;
    // Stays set through a Load until it is replaced. A hook that captures a test's locals must not
    // run after they are gone.
    std::function<void()> afterFrame;
};

// The parameter is a track number from 1, so the design is found at one less.
class EveryTrackTest : public RacingTest, public testing::WithParamInterface<int> {};

TEST_P(EveryTrackTest, TheScriptedPlayerGetsThroughAndTheRivalIsNeverHeldForGood) {
    // At the first level that lays it, where the rival is as weak as it gets against it.
    const int level = PlatformDesigns()[GetParam() - 1].firstLevel;
    Load(level, GetParam());
    const RaceReport report = RaceScripted();
    // Needed beside the next check, which an empty list would pass.
    EXPECT_GE(report.platforms.size(), 5);
    EXPECT_THAT(report.platforms, testing::Each(PlatformDesigns()[GetParam() - 1].name));
    EXPECT_NE(report.result, RaceResult::Fall);
    EXPECT_GT(Assets().playerProgress.Value(), 0.8f);

    // With the player left at the start, nothing fetches the rival past an obstacle.
    Load(level, GetParam());
    Finger().Draw(StrokeOf(Shape::Ring));
    Step(2);
    // The stroke starts the race, and only then is the player's body taken out of the physics.
    // Done the other way round, the race might not start as usual.
    Scenes::FindWithTag(Tag::kPlayer)->Get<RigidBody>().SetKinematic(true);
    Record(Assets().gameStateEvents.OnGameOver, "rival arrived");
    EXPECT_TRUE(RunUntil([this] { return !heard.empty(); }, 180));
    EXPECT_GT(Assets().rivalProgress.Value(), 0.99f);
}

// The end of Range is excluded, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Tracks, EveryTrackTest, testing::Range(1, DebugOptions::kTestTrackCount + 1));

TEST_F(RacingTest, EveryPlatformIsATestTrack) {
    // Keeps the constant in step with the designs. If it were too small, the suite above would
    // skip tracks; if too large, it would index past the end.
    EXPECT_EQ(PlatformDesigns().size(), DebugOptions::kTestTrackCount);
}

TEST_F(RacingTest, LongShapesClimbWhatSmallOnesCannotAndSmallOnesFitWhereLongOnesCannot) {
    // One shape is kept for 8 seconds, and getting beyond z = 14 counts as passing. Both shapes
    // are tried on both platforms, so that neither is simply the better one.
    const auto passes = [this](const char* platform, Shape shape) {
        LoadTrack(platform);
        RaceOn(StrokeOf(shape), 8);
        return PlayerPosition().z > 14;
    };
    EXPECT_TRUE(passes("wall", Shape::Stick));
    EXPECT_FALSE(passes("wall", Shape::Ring));
    EXPECT_TRUE(passes("tunnel-short", Shape::Ring));
    EXPECT_FALSE(passes("tunnel-short", Shape::Stick));
}

TEST_F(RacingTest, TheScriptedPlayerWinsTheOpeningLevels) {
    for (int level = 1; level <= 10; ++level) {
        Load(level);
        const RaceReport report = RaceScripted();
        // Has to stop the test on failure, since value() below throws when the player did not
        // finish.
        ASSERT_EQ(report.result, RaceResult::Win) << "level " << level;
        EXPECT_LT(report.seconds - report.playerFinishedAt.value(), 10) << "level " << level;
    }
}

TEST_F(RacingTest, ARaceRepeatsExactly) {
    const auto finalPlaces = [this] {
        Load(64);
        RaceScripted(20);
        return std::pair(PlayerPosition(), Assets().rivalPosition.Value());
    };
    // The two runs share one process, so state that leaks from the first race into the second
    // shows up here too. Equality is exact, without a tolerance.
    EXPECT_EQ(finalPlaces(), finalPlaces());
}

TEST_F(RacingTest, ALevelHasTheSameTrackAtAnyFrameRateHoweverSoonThePlayerStarts) {
    for (const int level : {1, 23, 200, std::numeric_limits<int>::max()}) {
        frameSeconds = 1.0f / 144;
        // Clears the hook of the previous level, so that the reference track is laid with nobody
        // drawing.
        afterFrame = {};
        Load(level);
        const std::vector<std::string> track = RaceScripted(0).platforms;

        frameSeconds = 0.1f;
        // Set before Load, so that a stroke is drawn as soon as the pad exists and not just once
        // the track is ready.
        afterFrame = [] {
            if (Scenes::FindNamed("Pad")) Finger().Draw(StrokeOf(Shape::Arc));
        };
        Load(level);
        EXPECT_EQ(RaceScripted(0).platforms, track) << "level " << level;
    }
}

TEST_F(RacingTest, LavaBurnsTheRailsDownAndTheNextDrawingRestoresThem) {
    LoadTrack("lava-puddle");
    RaceOn(StrokeOf(Shape::Ring), 1);
    const float fullReach = SolidReach();
    ASSERT_TRUE(RunUntil([&] { return SolidReach() < fullReach / 2; }, 20));
    for (const auto& rail : Wheel().FindAllInChildren<MeshRenderer>()) {
        EXPECT_LT(rail->Object().WorldScale().x, 0.51f);
    }

    // Moves the vehicle back off the lava before it draws again, or the new rails would burn while
    // they are measured.
    Scenes::FindWithTag(Tag::kPlayer)->SetPosition({0, 2, -6});
    RaceOn(StrokeOf(Shape::Ring), 0.6f);
    EXPECT_NEAR(SolidReach(), fullReach, 0.01f);

    Bounds seen;
    for (const auto& rail : Wheel().FindAllInChildren<MeshRenderer>()) {
        const Bounds bounds = rail->WorldBounds();
        seen.Include(bounds.min);
        seen.Include(bounds.max);
    }
    for (const Ref<Collider>& collider : Wheel().Get<RailHolder>().GetColliders()) {
        const Vec3 at = collider->Object().Position();
        // Clamping leaves a point unchanged only if it lies inside the box: a y of 1.2 under a top
        // of 1.0 would come back as 1.0.
        EXPECT_EQ(glm::clamp(at, seen.min, seen.max), at) << "the colliders lie where the rails are seen";
    }
}

TEST_F(RacingTest, ASoftWallStandsUntilTheVehicleDrivesIntoItAndThenBursts) {
    LoadTrack("coin-run");
    auto& wall = FirstInPlayersLane<Brendix::Softy::SoftyShape>();
    const float wallZ = wall.Object().Position().z;
    // Kept apart from the wall, whose own list is empty after the burst. A Ref turns false once
    // its object is gone, so the start position is stored beside it.
    std::vector<std::pair<Ref<SceneObject>, Vec3>> bricks;
    for (const auto& brick : wall.Fragments())
        bricks.emplace_back(brick->Object(), brick->Object().Position());
    ASSERT_EQ(bricks.size(), 12);

    // 0 stands for not burst yet. The second race call carries on from the first, so the early
    // check covers just the first second.
    float burstAt = 0;
    wall.OnAllFragmentsBroken.Add(*this, [&burstAt] { burstAt = PlayerPosition().z; });
    RaceScripted(1);
    EXPECT_EQ(burstAt, 0) << "it burst before anyone came";
    RaceScripted(20);
    EXPECT_NEAR(burstAt, wallZ, 4) << wallZ;
    EXPECT_GT(PlayerPosition().z, wallZ + 5);
    EXPECT_THAT(wall.Fragments(), IsEmpty());
    // Those thrown off the lane have fallen out of sight and are gone.
    for (const auto& [brick, start] : bricks) {
        if (brick) {
            EXPECT_GT(Distance(brick->Position(), start), 1);
        }
    }
    EXPECT_TRUE(std::ranges::any_of(bricks, [](const auto& brick) { return !brick.first; }));
}

TEST_F(RacingTest, AHangingRopeStaysWithinItsStretchWhileTheVehiclePassesIt) {
    LoadTrack("gentle-hill");
    const auto& rope = FirstInPlayersLane<Ropes::Rope>();
    const auto& segments = rope.Fragments();
    const float rest = Distance(segments.front()->Position(), segments.back()->Position());
    const float ropeZ = rope.Object().Position().z;

    float longest = 0;
    // Adds up the gaps between neighbouring segments, so a rope that swings or bends keeps its
    // length and one that is pulled apart does not.
    afterFrame = [&] {
        float length = 0;
        for (std::size_t i = 1; i < segments.size(); ++i)
            length += Distance(segments[i - 1]->Position(), segments[i]->Position());
        longest = std::max(longest, length);
    };
    RaceScripted(25);
    EXPECT_GT(PlayerPosition().z, ropeZ + 5);
    // The lower bound also shows that the hook has measured something, as `longest` starts at 0.
    EXPECT_GT(longest, rest * 0.9f);
    EXPECT_LT(longest, rest * 1.1f);
    EXPECT_LT(segments.back()->Position().y, segments.front()->Position().y - rest * 0.8f) << "it hangs";
}

TEST_F(RacingTest, ASpinnerTurnsUnderItsTorqueBeforeAnyoneComes) {
    LoadTrack("leap");
    const auto& motor = FirstInPlayersLane<ConstantTorque>();
    const float laidAt = motor.body->AngularVelocity().x;
    runner->Wait(2);
    const Vec3 spin = motor.body->AngularVelocity();
    // Both bounds are meant: laid at -0.2 it has to get below -1, and laid at -1.5 below -1.5.
    EXPECT_LT(spin.x, std::min(laidAt, -1.0f)) << "it spins up the way that its torque pushes";
    EXPECT_THAT(Vec2(spin.y, spin.z), IsNear(Vec2(0)));
    // Its drag, not its cap, sets the pace at which it idles.
    EXPECT_LT(Length(spin), motor.maxAngularVelocity / 2);
    runner->Wait(1);
    // A second later the speed is nearly the same, so drag and torque have balanced out.
    EXPECT_NEAR(motor.body->AngularVelocity().x, spin.x, 0.05f);
}

TEST_F(RacingTest, ALaneCopyThatFailsToLoadIsReportedAndTheTrackIsStillLaid) {
    Relaunch();
    StartGame();
    const PlatformDesign& design = PlatformDesignNamed("coin-run");
    // Shared, so that copies of the builder go on counting with the same number.
    auto built = std::make_shared<int>(0);
    // Load cannot be used here: the template has to be replaced after the game has started and
    // before the level asks for its platforms.
    AssetCatalog::AddTemplate(design.name, {design.name, [&design, built](SceneObject& root) {
                                                // The first platform is laid, and then its copy.
                                                if (++*built == 2) Fail("the disk is unreadable");
                                                PlatformBuilder track(root);
                                                design.build(track);
                                                track.Finish();
                                            }});
    StartAtLevel(1, TrackNumber(design.name));
    runner.emplace([this] { Step(); });
    runner->WaitForTrack();
    Step();
    ExpectError("a lane's platform could not be laid: the disk is unreadable");

    std::vector<float> lanes;
    for (const auto& platform : Scenes::FindAll<Brendix::ParkourGeneration::Platform>()) {
        if (platform->Object().Name() == design.name) lanes.push_back(platform->Object().Position().x);
    }
    const auto laid = std::ranges::count(lanes, kPlayerLane);
    EXPECT_GE(laid, 5);
    // Just one copy failed, so the rival's lane is one platform short while the player's is
    // complete.
    EXPECT_EQ(std::ranges::count(lanes, kRivalLane), laid - 1);
    EXPECT_GT(Assets().finishPosition.Value().z, 10 * static_cast<float>(laid));
    EXPECT_EQ(RaceScripted().result, RaceResult::Win);
}

TEST_F(RacingTest, ALongShapeDrawnAgainstAWallComesOnOutsideItAndGetsOver) {
    Stroke smallRing = ArcPoints({}, 60, 0, 360);
    // Puts the middle of the pad first, so that the stroke runs out from there to the circle.
    smallRing.insert(smallRing.begin(), Vec2(0));
    const Stroke halfCircle = ArcPoints({0, -150}, 300, 180, 0);

    for (const char* platform : {"wall", "hurdles", "wall-high", "moat"}) {
        for (const Stroke& fitting : {StrokeOf(Shape::Stick), halfCircle}) {
            LoadTrack(platform);
            Finger().Draw(smallRing);
            float furthest = 0;
            double progressTime = 0;
            ASSERT_TRUE(RunUntil(
                [&] {
                    // Gains of up to 0.05 do not count as progress. Stuck at 6.00 since second 3,
                    // a ring that rocks to 6.04 is still held once 4.5 seconds have passed. Being
                    // beyond 1 keeps a slow start from counting.
                    if (PlayerPosition().z > furthest + 0.05f) {
                        furthest = PlayerPosition().z;
                        progressTime = Time::Now();
                    }
                    return furthest > 1 && Time::Now() - progressTime > 1.5;
                },
                30))
                << platform << ": the ring was never held";

            Finger().Draw(fitting);
            // Waiting for the rails to be on straight away could be satisfied by the old ring.
            ASSERT_TRUE(RunUntil([] { return !AllRailsOn(); }, 1))
                << platform << ": the new rails never came";
            ASSERT_TRUE(RunUntil(AllRailsOn, 1)) << platform;
            EXPECT_EQ(RailsInsideTheScenery(), 0) << platform;
            // Over the wall, which is 1.5 long at most, and clear of it.
            const float held = PlayerPosition().z;
            EXPECT_TRUE(RunUntil([&] { return PlayerPosition().z > held + 2.5f; }, 6)) << platform;
        }
    }
}

TEST_F(RacingTest, ALongShapeDrawnInATunnelIsHeldThereAndNeverFlung) {
    LoadTrack("tunnel-long");
    Finger().Draw(StrokeOf(Shape::Ring));
    ASSERT_TRUE(RunUntil([] { return PlayerPosition().z > 9; }, 20)) << "the ring never got into the tunnel";

    Finger().Draw(StrokeOf(Shape::Stick));
    const Vec3 drawnAt = PlayerPosition();
    Bounds path;
    bool wentOff = false;
    std::optional<std::ptrdiff_t> insideAsTheyCameOn;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        path.Include(PlayerPosition());
        wentOff = wentOff || !AllRailsOn();
        // Keeps the count of the first frame in which the new rails are on, before later frames
        // can shake them free. `wentOff` tells them from the ring's rails.
        if (wentOff && AllRailsOn() && !insideAsTheyCameOn) insideAsTheyCameOn = RailsInsideTheScenery();
    }
    ASSERT_TRUE(insideAsTheyCameOn) << "the new rails never came on";
    // The wheel is turned until the line is clear of the roof and of the road.
    EXPECT_EQ(*insideAsTheyCameOn, 0);
    EXPECT_LT(path.max.z - drawnAt.z, 1);
    // The roof is 1.3 above the road, and the hull's radius 0.3.
    EXPECT_LT(path.max.y, 1.05f);
    EXPECT_GT(path.min.y, 0.25f);
}

// The vehicle is put where the tip of a line that has just come on lies in the piece, as if it had been
// drawn there.
TEST_F(RacingTest, ARailThatComesOnInARoofOrInTheFaceOfAWallIsTurnedOutOfIt) {
    // `pointing` is the way from the hub to the tip, and `tipIn` picks the point inside the piece
    // where that tip is to lie.
    struct StuckTip {
        const char* platform;
        const char* piece;
        Vec3 pointing;
        Vec3 (*tipIn)(const Bounds& piece);
    };
    const StuckTip cases[] = {
        // 3 cm into the face, short of the wall behind it, which is on another layer.
        {"wall", "Face", kForward,
         [](const Bounds& face) { return Vec3(kPlayerLane, face.max.y - 0.4f, face.min.z + 0.03f); }},
        // Straight up from under the roof, and deep into it.
        {"tunnel-long", "Roof", kUp,
         [](const Bounds& roof) { return Vec3(kPlayerLane, roof.min.y + 1.7f, roof.min.z + 3); }},
    };
    for (const StuckTip& stuck : cases) {
        SCOPED_TRACE(stuck.platform);
        LoadTrack(stuck.platform);
        Finger().Draw(StrokeOf(Shape::Stick));
        ASSERT_TRUE(RunUntil([] { return !AllRailsOn(); }, 1)) << "the rails never came";
        ASSERT_TRUE(RunUntil(AllRailsOn, 1));

        TurnTheRailsTo(stuck.pointing);
        const Vec3 tip = stuck.tipIn(FirstPieceInPlayersLane(stuck.piece));
        // Steps back from the tip by the reach: a tip at z = 10 that points forward with a reach
        // of 2 puts the vehicle at z = 8.
        Scenes::FindWithTag(Tag::kPlayer)->SetPosition(tip - stuck.pointing * SolidReach());
        // If the tip were not stuck, the checks below would pass without showing anything.
        ASSERT_GT(RailsInsideTheScenery(), 0) << "the tip is not in the " << stuck.piece;

        // Called directly with no frame in between, so that it is this call and not the physics
        // that frees the rail.
        EXPECT_TRUE(Wheel().Get<RailClearance>().Free());
        EXPECT_EQ(RailsInsideTheScenery(), 0);
    }
}

TEST_F(RacingTest, NoStrokeSendsAVehicleThroughTheGroundOrIntoOrbit) {
    // The fixed seed gives the same strokes in each run, so a failure can be repeated.
    Random random(5);
    std::vector<Stroke> wild(40);
    for (Stroke& stroke : wild) {
        stroke.resize(random.Int(2, 9));
        for (Vec2& point : stroke) point = {random.Float(-490, 490), random.Float(-240, 240)};
    }

    for (const char* platform : {"steep-hill", "stairs-high", "pit-deep", "tunnel-long", "rubble"}) {
        Bounds path;
        // The old hook refers to the `path` of the previous round, which no longer exists. The new
        // one is set after the load, so that just the race is measured.
        afterFrame = {};
        LoadTrack(platform);
        afterFrame = [&] { path.Include(PlayerPosition()); };
        StrokePlayer player(wild, 0.35f);
        EXPECT_NE(runner->Race(player, 25).result, RaceResult::Fall) << platform;
        EXPECT_GT(path.min.y, -2) << platform;
        EXPECT_LT(path.max.y, 14) << platform;
    }
}

}  // namespace
