/*
 * Builds a small jointed figure and animates it in code instead of from clips. AddRider assembles
 * the parts and gives the root an Animator with two states, each a pose function bound to the
 * figure. Ride only turns the joints, while Dance also moves the root down to the shared finish
 * height and enlarges the body.
 */
#include "content/art/rider.h"

#include "content/art/model.h"
#include "content/game_assets.h"

namespace {

constexpr Color kSkin = Rgb(0xffd7b0);
constexpr float kLegLength = 0.3f;

/// The jointed parts. The body's origin is at the hips; limbs hang straight down from theirs.
struct Figure {
    SceneObject& body;
    SceneObject& head;
    SceneObject& leftArm;
    SceneObject& rightArm;
    SceneObject& leftLeg;
    SceneObject& rightLeg;
};

MeshBuilder Head(Color helmet) {
    MeshBuilder mesh;
    mesh.Paint(helmet).Ball({0, 0.02f, -0.02f}, 0.26f, 8);
    mesh.Paint(kSkin).Ball({0, -0.03f, 0.08f}, {0.21f, 0.18f, 0.2f}, 6);
    mesh.Paint(kWhite).Box({0, 0.14f, 0.21f}, {0.3f, 0.04f, 0.2f});
    for (const float x : {-0.08f, 0.08f})
        mesh.Paint(kCharcoal).Box({x, 0.01f, 0.25f}, {0.045f, 0.08f, 0.04f});
    return mesh;
}

MeshBuilder Limb(Color sleeve, Color end, float length) {
    MeshBuilder mesh;
    // Starts at the origin, which is the joint, so that rotating the object swings the limb from
    // its upper end.
    mesh.Paint(sleeve).Cylinder({}, kDown * length, 0.07f, 4);
    return mesh.Paint(end).Box({0, -length, 0.01f}, {0.13f, 0.1f, 0.15f});
}

Figure AddFigure(SceneObject& root, Color suit, Color helmet) {
    MeshBuilder torso;
    torso.Paint(suit).Cone({}, {0, 0.38f, 0}, 0.2f, 0.15f, 6);
    torso.Paint(kGold).Cylinder({0, 0.34f, 0}, {0, 0.42f, 0}, 0.18f, 6);
    SceneObject& body = AddProp(root, "Body", {}, torso);

    const MeshBuilder arm = Limb(suit, kWhite, 0.32f);
    // The foot is 0.1 high and centred on the limb's end, so 0.25 of limb puts the sole kLegLength
    // below the joint.
    const MeshBuilder leg = Limb(helmet, kWhite, kLegLength - 0.05f);
    // Head and limbs are children of the body, so they inherit its hops, turns and scale.
    return {body,
            AddProp(body, "Head", {0, 0.6f, 0.02f}, Head(helmet)),
            AddProp(body, "Left arm", {-0.19f, 0.33f, 0}, arm),
            AddProp(body, "Right arm", {0.19f, 0.33f, 0}, arm),
            AddProp(body, "Left leg", {-0.11f, 0.02f, 0}, leg),
            AddProp(body, "Right leg", {0.11f, 0.02f, 0}, leg)};
}

void Ride(const Figure& figure, float seconds) {
    const float sway = std::sin(seconds * 5);
    // Leans between 5 and 11 degrees. The head's pitch runs from -3 to -9 against it, so the two
    // always add up to 2 and the gaze stays steady.
    figure.body.SetLocalRotation(Euler(8 + 3 * sway, 0, 0));
    figure.head.SetLocalRotation(Euler(-6 - 3 * sway, 22, 0));  // Half an eye on the camera.
    for (SceneObject* limb : {&figure.leftArm, &figure.rightArm, &figure.leftLeg, &figure.rightLeg}) {
        limb->SetLocalRotation(Euler(-92, 0, 0));
    }
}

// The rider is left wherever the vehicle had it at the win, which may be high in the air.
void Dance(const Figure& figure, float seconds) {
    constexpr float kLeapSeconds = 0.6f;
    constexpr float kSize = 1.7f;
    constexpr float kHopsPerSecond = 2.2f;
    constexpr float kTowardsCamera = 75;

    // Rises from 0 to 1 during the jump and then stays there. Until it is done, beat is 0, which
    // keeps swing and twirl at rest.
    const float leap = Clamp01(seconds / kLeapSeconds);
    const float beat = std::max(0.0f, seconds - kLeapSeconds) * kHopsPerSecond;
    // One arc 1.2 high for the jump, then a hop of 0.35 on each whole beat. Both are 0 where they
    // meet, so the change does not jerk.
    const float hop = leap < 1 ? 1.2f * std::sin(leap * kPi) : 0.35f * std::abs(std::sin(beat * kPi));
    SceneObject& root = *figure.body.Parent();
    const Vec3 place = root.Position();
    // Starts from the height that the previous call left, so the descent builds on itself. Once
    // leap is 1, the root is held at the finish height.
    root.SetPosition({place.x, Lerp(place.y, Assets().finishPosition.Value().y, leap * leap), place.z});
    // The body's origin is at the hips, so it must rise by the grown leg length, 0.3 * 1.7 = 0.51,
    // to keep the feet near the ground.
    figure.body.SetLocalPosition(kUp * (kLegLength * kSize * leap + hop));
    figure.body.SetLocalScale(Vec3(Lerp(1.0f, kSize, leap)));

    const float swing = std::sin(beat * kPi);
    // Stays 0 for three beats and grows to 1 during the fourth: beat 3.5 gives 180 degrees. The
    // drop from 360 back to 0 does not show.
    const float twirl = 360 * Clamp01(std::fmod(beat, 4.0f) - 3);  // On every fourth hop.
    figure.body.SetLocalRotation(Euler(0, kTowardsCamera * leap + twirl, 10 * swing));
    figure.head.SetLocalRotation(Euler(-8, 0, 8 * swing));
    figure.leftArm.SetLocalRotation(Euler(0, 0, -125 + 25 * swing));
    figure.rightArm.SetLocalRotation(Euler(0, 0, 125 + 25 * swing));
    // Swing changes sign with every hop, so the legs kick out in turn, left while it is positive.
    figure.leftLeg.SetLocalRotation(Euler(0, 0, -25 * std::max(0.0f, swing)));
    figure.rightLeg.SetLocalRotation(Euler(0, 0, 25 * std::max(0.0f, -swing)));
}

}  // namespace

Rider AddRider(SceneObject& root, Color suit, Color helmet) {
    const Figure figure = AddFigure(root, suit, helmet);
    auto& animator = root.Add<Animator>();
    // Each pose keeps its own copy of Figure, but that holds references, so the parts must live as
    // long as the animator can call it.
    animator.states = {{.trigger = "Ride", .pose = std::bind_front(Ride, figure)},
                       {.trigger = "Dance", .pose = std::bind_front(Dance, figure)}};
    return {animator, figure.head};
}
