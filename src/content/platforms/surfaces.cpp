#include "content/platforms/surfaces.h"

#include "content/art/effects.h"
#include "content/platforms/sensor.h"
#include "content/sounds/sounds.h"
#include "track/basic_interactable_layer.h"
#include "track/lava_fx.h"
#include "track/ripple_fx.h"

namespace {

constexpr int kEffectsPerPool = 3;

BasicInteractableLayer& AddFilter(SceneObject& object, int layer) {
    auto& filter = object.Add<BasicInteractableLayer>();
    filter.layer = {layer};
    return filter;
}

// The effects hang beside the surface, which may be tilted, so that ripples lie level.
void FillPools(RippleFx& fx) {
    SceneObject& holder = *fx.Object().Parent();
    for (int i = 0; i < kEffectsPerPool; ++i) {
        fx.slowFxPool.Add(Effects::Ripple(holder));
        fx.fastFxPool.Add(Effects::Spray(holder));
    }
}

}  // namespace

void AddLava(SceneObject& parent, const Stretch& floor) {
    SceneObject& object = parent.AddChild("Lava", floor.Middle());
    AddSensor(object, {kLaneWidth, 0.3f, floor.Length()}, Layer::kLava);

    auto& lava = object.Add<LavaObstacle>();
    AddFilter(object, Layer::kRail).onTriggerStay.Add(lava, &LavaObstacle::OnActorStay);

    auto& fx = object.Add<LavaFx>();
    fx.lava = lava;
    for (int i = 0; i < kEffectsPerPool; ++i) fx.burnFxPool.Add(Effects::Flames(object));
    fx.OnPlayFx.Add(fx, [&object] { Sounds::PlayNearPlayer(Sounds::kBurn, object); });
}

void MakeIcy(Collider& ground) {
    SceneObject& object = ground.Object();
    auto& ice = object.Add<IcePlatform>();
    // Brakes a smooth shape hard, and pushes a spiky one on: the ice asks for spikes.
    ice.constantLocalForce = kForward * 0.025f;
    ice.maxLocalForce = kForward * 0.05f;
    ice.iceDrag = 6;
    AddFilter(object, Layer::kRail).onCollisionStay.Add(ice, &IcePlatform::OnActorStay);

    auto& fx = object.Add<IceFx>();
    fx.waterPlatform = ice;
    FillPools(fx);
}

void AddWater(SceneObject& parent, const Stretch& surface, float depth) {
    constexpr float kReachAbove = 0.8f;  // A hull that bobs up still paddles.
    SceneObject& object = parent.AddChild("Water", surface.Middle());
    AddSensor(object, {kLaneWidth, depth + kReachAbove, surface.Length()});
    object.Get<Collider>().SetCenter(kUp * ((kReachAbove - depth) / 2));

    auto& water = object.Add<WaterPlatform>();
    // Thick enough that only a spiky shape paddles through at speed.
    water.maxLocalForce = kForward * 0.45f;
    water.extraYDistance = 0.5f;
    water.waterDrag = 4;
    AddFilter(object, Layer::kHull).onTriggerStay.Add(water, &WaterPlatform::OnActorStay);

    auto& fx = object.Add<WaterFx>();
    fx.waterPlatform = water;
    FillPools(fx);
}
