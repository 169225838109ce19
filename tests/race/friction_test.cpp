/*
 * Checks how a rail's friction is rated and how the rating sets the rail's collider material and a
 * wheel's kicks. A test first spawns a recognizer with its template addresses, then mounts a rail
 * and steps frames so that the rating can find it; percent, material and log are read after that.
 * The last test hands the same rating to a wheel force controller and reads the body's velocity.
 */
#include "race/race_test.h"
#include "race/wheel_force_controller.h"

namespace {

constexpr const char* kStick = R"(<Gesture Name="stick"><Point X="0" Y="0"/><Point X="9" Y="9"/></Gesture>)";

class FrictionTest : public RaceTest {
protected:
    FrictionTest() {
        AssetCatalog::AddText("stick", [] { return kStick; });
        AssetCatalog::AddText("torn", [] { return "<Gesture"; });
        rating.railHolder = holder.Add<RailHolder>();
        rating.slipperyRailMaterial = MakePhysicMaterial({.friction = 0.5f});
        rating.highFrictionRailMaterial = MakePhysicMaterial({.friction = 1});
    }

    void LoadTemplates(const std::vector<std::string>& addresses) {
        rating.slipperyPointRecognizer = Spawn<FrictionPointRecognizer>([&](FrictionPointRecognizer& shapes) {
            for (const std::string& address : addresses) shapes.slipperyTextAssets.emplace_back(address);
        });
    }

    /// Makes a straight rail the only one, and gives the rating time to find it.
    Rail& Mount(Vec3 tip) {
        // Earlier rails are switched off but not destroyed, so a test can bring one back through
        // its reference.
        for (const Ref<SceneObject>& child : holder.Children()) child->SetActive(false);
        Rail& rail = AddRail(holder, {Vec3(0), tip});
        Step(6);
        return rail;
    }

    bool Grips() const {
        const PhysicMaterialPtr& material = rating.railHolder->GetColliders().at(0)->SharedMaterial();
        // Without this check a null material would count as not gripping and pass the slippery
        // cases.
        EXPECT_TRUE(material);
        return material == rating.highFrictionRailMaterial;
    }

    SceneObject& holder = SceneObject::Create("Holder");
    RailFrictionRecognizer& rating = holder.Add<RailFrictionRecognizer>();
};

TEST_F(FrictionTest, SizeAndShapeAreMixedAndChooseTheMaterial) {
    // Size gives at most 0.325 in these cases and shape the rest: (2, 2) runs along the stick and
    // gets 1, (-3, 3) runs across it and gets 0.325, and (0.75, -0.75) is so short that it gets
    // half of that.
    const struct {
        Vec3 tip;
        float percent;
        bool grips;
    } cases[] = {
        {{0.06f, 0.06f, 9}, 0.988f, true},  // Drawn while the templates are still loading.
        {{2, 2, 0}, 1, true},
        {{0.75f, -0.75f, 0}, 0.1625f, false},
        {{-3, 3, 0}, 0.325f, false},
        {{0, 0, 1}, 0, false},
    };
    LoadTemplates({"stick", "stick", "stick"});
    for (const auto& [tip, percent, grips] : cases) {
        Mount(tip);
        EXPECT_NEAR(rating.FrictionPercent(), percent, 1e-3);
        EXPECT_EQ(Grips(), grips);
    }
    EXPECT_EQ(LoadOperation::HeldCount(), 0);

    // The last rail was rated 0, so the threshold becomes 0 as well: a percent equal to it has to
    // grip.
    rating.minPercentForHighFriction = rating.FrictionPercent();
    rating.UpdateCollidersFriction();
    EXPECT_TRUE(Grips());
}

TEST_F(FrictionTest, ARailIsRatedOnceEachTimeItBecomesTheCurrentOne) {
    LoadTemplates({});
    Rail& first = Mount({1.5f, 0, 0});
    Mount({0.75f, 0, 0});
    first.Object().SetActive(true);
    Step(6);
    // The ratings are of the first rail, the second, and the first again. The 0.325 line is the
    // first rail's, hence its count of two.
    EXPECT_EQ(CountLogged("Friction : "), 3);
    EXPECT_EQ(CountLogged("Friction : 0.325, FrictionClassifyPercent : 0"), 2);
}

TEST_F(FrictionTest, OneUnreadableTemplateLeavesOnlyTheSize) {
    for (const std::string address : {"torn", "missing"}) {
        LoadTemplates({"stick", address, "stick"});
        Mount({2, 2, 0});
        ExpectError("\"" + address + "\" cannot be read");
        EXPECT_NEAR(rating.FrictionPercent(), 0.325f, 1e-3);
        EXPECT_EQ(LoadOperation::HeldCount(), 0);
    }
}

TEST_F(FrictionTest, ARecognizerDestroyedWhileLoadingHoldsNothing) {
    LoadTemplates({"stick", "stick", "stick"});
    rating.slipperyPointRecognizer->Object().Destroy();
    Step(3);
    EXPECT_EQ(LoadOperation::HeldCount(), 0);
}

TEST_F(FrictionTest, TheGroundKicksTheWheelByItsGripAtMostOnceAPeriod) {
    LoadTemplates({});
    Mount({1.5f, 0, 0});
    WheelForceController& kicker = Spawn<WheelForceController>();
    kicker.railFrictionRecognizer = rating;
    kicker.wheelBody = AddFloatingBody({0, 9, 0});

    frameSeconds = 0.03f;
    // There is one contact per 0.03 s frame: the one at 0 adds 0.325, the one at 0.03 comes too
    // soon, the one at 0.06 adds 0.325 again, and the one at 0.09 is too soon.
    for (const float speed : {0.325f, 0.325f, 0.65f, 0.65f}) {
        kicker.OnCollidedWithGround({});
        EXPECT_THAT(kicker.wheelBody->Velocity(), IsNear(kForward * speed));
        Step();
    }
}

}  // namespace
