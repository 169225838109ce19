#include "race/race_test.h"
#include "race/rail_clearance.h"
#include "race/rail_holder.h"

namespace {

using Brendix::Vortano::RailClearance;

constexpr float kBallRadius = 0.12f;  // A rail's collider, as the game makes it.
constexpr float kHullRadius = 0.3f;
/// The share of a radius that a ball may lie deep in the scenery once the rails are freed.
constexpr float kFreeShare = 0.5f;
/// Degrees: a freed wheel is turned no further than this beyond the least turn that frees it.
constexpr float kTurnPrecision = 3;

/// A vehicle at the origin, its wheel turning about the hub, with a straight rail on the wheel, among
/// blocks of still scenery. Points are (y, z): up and forward, from the hub.
class RailClearanceTest : public RaceTest {
protected:
    RailClearanceTest() {
        body.SetKinematic(true);
        body.Object().Add<SphereCollider>().SetRadius(kHullRadius);
        wheel.SetKinematic(true);
        clearance.wheel = wheel;
        clearance.body = body;
        clearance.railHolder = wheel.Object().Add<RailHolder>();
        clearance.sceneryLayers = {kGroundLayer};
    }

    /// A ball every 0.1 from `from` to `to`, both included.
    void AddLine(Vec2 from, Vec2 to) {
        SceneObject& rail = wheel.Object().AddChild("Rail");
        const int steps = static_cast<int>(std::round(glm::distance(from, to) / 0.1f));
        for (int i = 0; i <= steps; ++i) {
            const Vec2 at = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
            rail.AddChild("Collider", {0, at.x, at.y}).Add<SphereCollider>().SetRadius(kBallRadius);
        }
    }

    /// Solid from `low` to `high`, (y, z) each, and across the lane.
    void AddBlock(Vec2 low, Vec2 high) {
        const Bounds block{{-10, low.x, low.y}, {10, high.x, high.y}};
        SceneObject& object = SceneObject::Create("Block");
        object.SetLayer(kGroundLayer);
        object.SetPosition(block.Center());
        object.Add<BoxCollider>().SetSize(block.Size());
        blocks.push_back(block);
    }

    std::vector<Vec3> BallCenters() const {
        std::vector<Vec3> centers;
        for (const Ref<Collider>& ball : wheel.Object().FindAllInChildren<Collider>()) {
            centers.push_back(ball->Object().Position());
        }
        return centers;
    }

    /// How deep the deepest ball lies in the blocks, as a share of its radius: 1 for a centre inside. The
    /// rail is as it was when the test started, turned by `degrees` about the hub, forward up, wherever the
    /// vehicle is now.
    float DeepestShare(float degrees) const {
        const Vec3 hub = body.Position();
        float deepest = HullShare();
        for (const Vec3& center : startCenters) {
            const float turn = glm::radians(degrees);
            const Vec3 offset = center - startHub;
            const Vec3 turned{offset.x, offset.z * std::sin(turn) + offset.y * std::cos(turn),
                              offset.z * std::cos(turn) - offset.y * std::sin(turn)};
            deepest = std::max(deepest, DepthShare(hub + turned, kBallRadius));
        }
        return deepest;
    }

    /// How deep the hull lies in the blocks, wherever the vehicle is now, as a share of its radius.
    float HullShare() const { return DepthShare(body.Position(), kHullRadius); }

    /// Of all the turns either way, by tenths of a degree, the least that leaves every ball free.
    float LeastFreeingTurn() const {
        for (float degrees = 0; degrees <= 180; degrees += 0.1f) {
            if (DeepestShare(degrees) <= kFreeShare || DeepestShare(-degrees) <= kFreeShare) return degrees;
        }
        return 360;
    }

    /// Degrees, forward up, by which the wheel has turned since the test started.
    float TurnSoFar() const {
        const Vec3 hub = body.Position();
        const Vec3 was = startCenters.back() - startHub;
        const Vec3 is = BallCenters().back() - hub;
        return glm::degrees(std::atan2(was.z * is.y - was.y * is.z, was.z * is.z + was.y * is.y));
    }

    /// Notes where the rail and the vehicle are before the clearance looks at them.
    void Start() {
        startCenters = BallCenters();
        startHub = body.Position();
    }

    RigidBody& body = AddFloatingBody();
    RigidBody& wheel = body.Object().AddChild("Wheel").Add<RigidBody>();
    RailClearance& clearance = wheel.Object().Add<RailClearance>();
    std::vector<Bounds> blocks;
    std::vector<Vec3> startCenters;
    Vec3 startHub;

private:
    float DepthShare(Vec3 center, float radius) const {
        float deepest = 0;
        for (const Bounds& block : blocks) {
            const float outside = glm::distance(center, glm::clamp(center, block.min, block.max));
            deepest = std::max(deepest, outside > 0 ? 1 - outside / radius : 1);
        }
        return std::max(deepest, 0.0f);
    }
};

// The ground lies under the hull, whose radius is 0.3.
const std::pair<Vec2, Vec2> kGround{{-3, -5}, {-0.3f, 5}};

struct StuckRail {
    const char* name;
    Vec2 railFrom;  ///< (y, z) from the hub.
    Vec2 railTo;
    std::vector<std::pair<Vec2, Vec2>> blocks;
};

void PrintTo(const StuckRail& stuck, std::ostream* out) {
    *out << stuck.name;
}

class StuckRailTest : public RailClearanceTest, public testing::WithParamInterface<StuckRail> {};

TEST_P(StuckRailTest, IsTurnedByTheLeastThatLeavesNoBallHalfItsRadiusDeep) {
    for (const auto& [low, high] : GetParam().blocks) AddBlock(low, high);
    AddLine(GetParam().railFrom, GetParam().railTo);
    Start();
    ASSERT_GE(DeepestShare(0), 1) << "no ball's centre is in the scenery";

    const float least = LeastFreeingTurn();
    EXPECT_TRUE(clearance.Free());
    const float turn = TurnSoFar();
    EXPECT_LE(DeepestShare(turn), kFreeShare + 1e-3f) << "turned " << turn;
    EXPECT_LT(std::abs(turn), least + kTurnPrecision)
        << "turned " << turn << ", where " << least << " frees it";
    EXPECT_THAT(body.Position(), IsNear(startHub)) << "a turn is enough";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StuckRailTest,
    testing::Values(StuckRail{"LineAheadIntoAWall", {0, 0.1f}, {0, 1}, {kGround, {{-3, 0.9f}, {5, 3}}}},
                    StuckRail{"LineUpIntoARoof", {0.1f, 0}, {1, 0.35f}, {kGround, {{0.8f, -5}, {5, 5}}}},
                    StuckRail{"TipJustIntoAStep", {0, 0.1f}, {0, 1.2f}, {kGround, {{-3, 1}, {0.04f, 3}}}}),
    [](const testing::TestParamInfo<StuckRail>& info) { return info.param.name; });

struct EasedRail {
    const char* name;
    std::vector<std::pair<Vec2, Vec2>> blocks;
};

void PrintTo(const EasedRail& eased, std::ostream* out) {
    *out << eased.name;
}

class RailClearanceEaseTest : public RailClearanceTest, public testing::WithParamInterface<EasedRail> {};

// A line through the hub both ways, with a wall close ahead and the ground below: whichever way it is
// turned, one end lies in the wall or in the ground.
TEST_P(RailClearanceEaseTest, ARailThatNoTurnFreesIsEasedBackAndUpWhereNeitherItNorTheHullIsStuck) {
    for (const auto& [low, high] : GetParam().blocks) AddBlock(low, high);
    AddLine({0, -1}, {0, 1});
    Start();
    ASSERT_GT(LeastFreeingTurn(), 180) << "a turn alone frees it";

    EXPECT_TRUE(clearance.Free());
    const Vec3 eased = body.Position() - startHub;
    EXPECT_LT(eased.z, 0) << "not back";
    EXPECT_GT(eased.y, 0) << "not up";
    EXPECT_LE(std::max(eased.y, -eased.z), 0.5f + 1e-3f);
    EXPECT_LE(HullShare(), kFreeShare) << "eased " << eased.y << " back and up";
    EXPECT_LE(DeepestShare(TurnSoFar()), kFreeShare + 1e-3f);
}

// Eased by no more than the rails need, 0.2 back and up, the hull would have the plank's underside 0.08
// above its centre: 73% of its radius deep.
INSTANTIATE_TEST_SUITE_P(
    Cases, RailClearanceEaseTest,
    testing::Values(EasedRail{"WallClose", {kGround, {{-3, 0.45f}, {5, 3}}}},
                    EasedRail{"PlankJustOverTheWayBack",
                              {kGround, {{-3, 0.8f}, {5, 3}}, {{0.28f, -0.3f}, {0.33f, -0.2f}}}}),
    [](const testing::TestParamInfo<EasedRail>& info) { return info.param.name; });

struct LeftAlone {
    const char* name;
    std::vector<std::pair<Vec2, Vec2>> blocks;
    bool free;
};

void PrintTo(const LeftAlone& left, std::ostream* out) {
    *out << left.name;
}

class LeftAloneTest : public RailClearanceTest, public testing::WithParamInterface<LeftAlone> {};

TEST_P(LeftAloneTest, ARailThatIsFreeAlreadyOrHasNoRoomAnywhereIsLeftAsItIs) {
    for (const auto& [low, high] : GetParam().blocks) AddBlock(low, high);
    AddLine({0, -1}, {0, 1});
    Start();

    EXPECT_EQ(clearance.Free(), GetParam().free);
    EXPECT_THAT(body.Position(), IsNear(startHub));
    const std::vector<Vec3> centers = BallCenters();
    for (size_t i = 0; i < centers.size(); ++i) EXPECT_THAT(centers[i], IsNear(startCenters[i])) << i;
}

// A cell, 0.8 high and 1.4 long, has no room for a line 2 long, whichever way it lies, however the
// vehicle is eased.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftAloneTest,
    testing::Values(LeftAlone{"FreeAlready", {kGround}, true},
                    LeftAlone{"NoRoomAnywhere",
                              {kGround, {{0.5f, -5}, {5, 5}}, {{-3, -5}, {5, -0.7f}}, {{-3, 0.7f}, {5, 5}}},
                              false}),
    [](const testing::TestParamInfo<LeftAlone>& info) { return info.param.name; });

}  // namespace
