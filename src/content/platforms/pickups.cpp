#include "content/platforms/pickups.h"

#include "content/game_assets.h"
#include "content/platforms/sensor.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "track/coin_collectable.h"

using Brendix::Interactables::BasicInteractable;

namespace {

/// Tall, because a long shape carries the hull far above the ground.
constexpr Vec3 kReach{1, 7, 0.5f};

Booster& BuildBooster(SceneObject& object) {
    object.SetLocalScale(Vec3(0));  // It grows in from its first frame.
    AddMesh(object.AddChild("Arrow"),
            MeshBuilder().Paint(Rgb(0x35e07a)).Cone(-kForward * 0.5f, kForward * 0.5f, 0.6f, 0).Build());
    AddSensor(object, kReach);

    auto& booster = object.Add<Booster>();
    booster.tags = {Tag::kPlayer};
    booster.oneShotCollision = true;
    booster.boostSpeed = 0.16f;
    return booster;
}

}  // namespace

SceneObject& AddCoin(SceneObject& parent, Vec3 localPosition) {
    SceneObject& object = parent.AddChild("Coin", localPosition);
    AddMesh(object.AddChild("Disc"),
            MeshBuilder().Paint(Rgb(0xffcf33)).Cylinder(-kRight * 0.06f, kRight * 0.06f, 0.35f).Build());
    AddSensor(object, kReach);

    auto& coin = object.Add<CoinCollectable>();
    coin.CoinIncreasePosEvent = Assets().coinPickedUp;

    auto& filter = object.Add<BasicInteractable>();
    filter.tags = {Tag::kPlayer};
    filter.oneShotCollision = true;
    filter.onTriggerEnter.Add(coin, &CoinCollectable::OnPlayerTriggered);
    return object;
}

Template<Booster> BoosterTemplate() {
    return {"Booster", BuildBooster};
}
