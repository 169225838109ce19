/*
 * Models the things met along the track as children of the caller's object. Moving parts are posed
 * by an `Animator` whose function sets a child's local transform from the elapsed seconds, so the
 * parent's own position stays free for the caller. The pose functions keep references to those
 * children, which must therefore live as long as the animator does.
 */
#include "content/art/pickup_models.h"

#include "content/art/model.h"
#include "content/lanes.h"

namespace {

void Glow(SceneObject& model, Color emission) {
    model.Get<MeshRenderer>().SharedMaterial()->SetColor("_Emission", emission);
}

void Loop(SceneObject& model, std::function<void(float)> pose) {
    model.Add<Animator>().states = {{.trigger = "Loop", .pose = std::move(pose)}};
}

}  // namespace

void AddCoinModel(SceneObject& parent) {
    MeshBuilder mesh;
    mesh.Paint(Rgb(0xffb01f)).Cylinder(-kRight * 0.06f, kRight * 0.06f, 0.38f, 10);
    // Thicker than the rim by 0.015 on each side, so its five-sided face shows as an emblem.
    mesh.Paint(Rgb(0xffe45c)).Cylinder(-kRight * 0.075f, kRight * 0.075f, 0.25f, 5);
    SceneObject& coin = AddProp(parent, "Disc", {}, mesh);
    Glow(coin, Rgb(0x2a1c00));

    // Read once, so the parent must be in place before this call. Coins 2 units apart differ by 50
    // degrees, and each turns once in 2.4 seconds.
    const float phase = parent.LocalPosition().z * 25;  // A row of coins turns as a wave.
    Loop(coin, [&coin, phase](float seconds) { coin.SetLocalRotation(Euler(0, phase + 150 * seconds, 0)); });
}

void AddBoosterModel(SceneObject& parent) {
    constexpr Vec2 kArrow[] = {{-0.35f, -0.55f}, {-0.35f, 0.55f}, {0.35f, 0}};
    MeshBuilder mesh;
    for (const float z : {-0.3f, 0.3f}) {
        // The outline points along x; the quarter turn aims it down the track.
        mesh.Place(kForward * z, Euler(0, -90, 0))
            .Paint(Rgb(z < 0 ? 0x1fc96b : 0x6bf58f))
            .Prism(kArrow, -0.12f, 0.12f);
    }
    SceneObject& arrows = AddProp(parent, "Arrows", {}, mesh);
    Glow(arrows, Rgb(0x0c3018));
    Loop(arrows,
         [&arrows](float seconds) { arrows.SetLocalPosition(kForward * (0.15f * std::sin(seconds * 9))); });
}

Animator& AddBouncerModel(SceneObject& parent) {
    constexpr float kBounceSeconds = 0.45f;
    AddModel(parent, "Base", MeshBuilder().Paint(kCharcoal).Cone({}, kUp * 0.08f, 1.15f, 1.08f, 12));

    MeshBuilder mesh;
    // The stem reaches 0.5 below the pad. At the top of the bounce, 0.45 up, its foot is still
    // under the ground.
    mesh.Paint(kWhite).Cylinder(kDown * 0.5f, {}, 0.3f, 6);
    mesh.Paint(Rgb(0xff4f9a)).Cone(kUp * 0.06f, kUp * 0.18f, 1, 0.88f, 12);
    mesh.Paint(kWhite).Face({{-0.42f, 0.19f, -0.3f}, {0, 0.19f, 0.5f}, {0.42f, 0.19f, -0.3f}});
    SceneObject& pad = AddModel(parent, "Pad", mesh);

    auto& animator = parent.Add<Animator>();
    const auto spring = [&pad](float seconds) {
        // Half a sine wave: up 0.45 after 0.225 seconds and back at 0 as the state ends, so "Rest"
        // needs no pose.
        pad.SetLocalPosition(kUp * (0.45f * std::sin(kPi * seconds / kBounceSeconds)));
    };
    animator.states = {{.trigger = "Rest"},
                       {.trigger = "Bounce", .pose = spring, .duration = kBounceSeconds}};
    return animator;
}

void AddGantryModel(SceneObject& parent, float height) {
    // The posts stand 0.1 inside the lane's edges.
    constexpr float kPostX = kLaneWidth / 2 - 0.1f;
    MeshBuilder mesh;
    mesh.Paint(kWhite).Cylinder({-kPostX, height, 0}, {kPostX, height, 0}, 0.08f, 5);
    for (const float x : {-kPostX, kPostX}) {
        mesh.Paint(kWhite).Cylinder({x, 0, 0}, {x, height, 0}, 0.08f, 5);
        mesh.Paint(Rgb(0x35b6ff)).Ball({x, height, 0}, 0.2f, 6);
    }
    AddProp(parent, "Gantry", {}, mesh);
}

SceneObject& AddHopperModel(SceneObject& parent, float length, float height) {
    constexpr float kWidth = 1.3f;
    AddGantryModel(parent, height + 0.1f);

    MeshBuilder mesh;
    mesh.Paint(kWood.Shaded(1.15f));
    // Each pass adds one long wall and one end wall, standing from `height` to 0.4 above it.
    for (const float side : {-0.5f, 0.5f}) {
        mesh.Box({kWidth * side, height + 0.2f, 0}, {0.1f, 0.4f, length});
        mesh.Box({0, height + 0.2f, length * side}, {kWidth, 0.4f, 0.1f});
    }
    AddProp(parent, "Hopper", {}, mesh);
    // An object of its own, with its mesh centred on its origin, so the caller can move the floor
    // without the crate.
    return AddProp(parent, "Trapdoor", kUp * height,
                   MeshBuilder().Paint(kCharcoal).Box({}, {kWidth, 0.08f, length}));
}
