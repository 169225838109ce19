/*
 * Builds the finish and the multiplier gates from the lane constants, so they follow a change of
 * lane width. Here x = 0 is the middle of the player's lane, and the rival's lane lies on the
 * negative side. The gate's renderer and label are returned, so that its colour and text can be
 * set later.
 */
#include "content/art/finish_model.h"

#include "content/art/model.h"
#include "content/lanes.h"

namespace {

/// Fills a grid of squares from `corner` along `across` and `up`, facing the side from which those run
/// right and up.
void AddChequers(MeshBuilder& mesh, Vec3 corner, Vec3 across, Vec3 up, IVec2 count) {
    for (int x = 0; x < count.x; ++x) {
        for (int y = 0; y < count.y; ++y) {
            const Vec3 at = corner + across * static_cast<float>(x) + up * static_cast<float>(y);
            // Neighbours differ in the parity of x + y; the corner square is charcoal.
            mesh.Paint((x + y) % 2 == 0 ? kCharcoal : kWhite)
                .Face({at, at + up, at + up + across, at + across});
        }
    }
}

}  // namespace

void AddFinishModel(SceneObject& parent) {
    constexpr float kHeight = 4.6f;
    constexpr float kFar = kRivalLane - kPlayerLane - kLaneWidth / 2;
    constexpr float kNear = kLaneWidth / 2;
    constexpr int kSquaresPerLane = 6;
    constexpr int kSquaresPerBanner = 14;

    MeshBuilder line;
    // These are the left edges of the rival's lane and the player's lane; any gap between the two
    // stays bare.
    for (const float edge : {kFar, kNear - kLaneWidth}) {
        constexpr float kSquare = kLaneWidth / kSquaresPerLane;
        // Raised by 0.02 to keep clear of the road, and begun one square early so that the two
        // rows lie either side of z = 0.
        AddChequers(line, {edge, 0.02f, -kSquare}, kRight * kSquare, kForward * kSquare,
                    {kSquaresPerLane, 2});
    }
    AddModel(parent, "Finish line", line);

    MeshBuilder arch;
    for (const float x : {kFar - 0.15f, kNear + 0.15f}) {
        arch.Paint(kWhite).Cylinder({x, -0.9f, 0}, {x, kHeight + 1, 0}, 0.16f, 6);
        arch.Paint(kGold).Ball({x, kHeight + 1.2f, 0}, 0.32f, 6);
    }
    constexpr float kSquare = (kNear - kFar) / kSquaresPerBanner;
    AddChequers(arch, {kFar, kHeight, 0}, kRight * kSquare, kUp * kSquare, {kSquaresPerBanner, 2});
    // The banner's squares face one way only, so without this they would vanish from behind.
    AddProp(parent, "Finish arch", {}, arch).Get<MeshRenderer>().SharedMaterial()->twoSided = true;
}

GateModel AddGateModel(SceneObject& parent, float length) {
    constexpr float kHeight = 4;
    constexpr float kHalf = kLaneWidth / 2;

    MeshBuilder mesh;
    // Spans heights -0.24 to 0.02, just covering the road; the label at 0.04 lies above it in
    // turn.
    mesh.Box({0, -0.11f, length / 2}, {kLaneWidth + 0.04f, 0.26f, length});
    for (const float x : {-kHalf, kHalf}) mesh.Cylinder({x, 0, 0}, {x, kHeight, 0}, 0.05f, 4);
    mesh.Box({0, kHeight, 0}, {kLaneWidth + 0.2f, 0.22f, 0.12f});

    auto& label = parent.AddChild("Factor", {0, 0.04f, length / 2}).Add<Text3D>();
    label.Object().SetLocalRotation(Euler(90, -90, 0));  // Flat on the floor, read from the camera's side.
    label.fontSize = 1.7f;
    return {AddModel(parent, "Frame", mesh).Get<MeshRenderer>(), label};
}
