/*
 * Assembles the things on a lane that react when a vehicle comes over them. Each gets a model, a
 * tall trigger box and a component that acts on the contact. Coins and spring pads also have their
 * events joined here to sound and to sparkles or animation.
 */
#include "content/platforms/pickups.h"

#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/art/pickup_models.h"
#include "content/game_assets.h"
#include "content/platforms/sensor.h"
#include "content/sounds/sounds.h"
#include "track/bouncer.h"
#include "track/bouncer_animator.h"
#include "track/coin_collectable.h"
#include "track/platform_random_placer.h"

namespace {

/// Tall, because a long shape carries the hull far above the ground.
constexpr Vec3 kReach{1, 8, 0.5f};
constexpr Vec3 kCoinLift{0, 1, 0};

Booster& BuildBooster(SceneObject& object) {
    object.SetLocalScale(Vec3(0));  // It grows in from its first frame.
    AddBoosterModel(object);
    AddSensor(object, kReach);

    auto& booster = object.Add<Booster>();
    booster.tags = {Tag::kPlayer};
    booster.oneShotCollision = true;
    booster.boostSpeed = 0.14f;
    booster.boostDuration = 1.8f;
    return booster;
}

}  // namespace

SceneObject& AddCoin(SceneObject& parent, Vec3 ground) {
    SceneObject& object = parent.AddChild("Coin", ground + kCoinLift);
    AddCoinModel(object);

    auto& coin = object.Add<CoinCollectable>();
    coin.scaleUpDuration = 0.15f;
    coin.scaleDownDuration = 0.25f;
    coin.CoinIncreasePosEvent = Assets().coinPickedUp;
    coin.OnCollected.Add(Effects::Sparkles(object, kGold), &ParticleEffect::Play);
    Sounds::PlayOn(coin.OnPlayerCollected, coin, Sounds::kCoin);

    // The tripwire checks the tag before the coin hears of the contact, so a rival that passes
    // through does not use the coin up.
    AddTripwire(object, kReach, {Tag::kPlayer}).onTriggerEnter.Add(coin, &CoinCollectable::OnPlayerTriggered);
    return object;
}

// All coins start at the beginning of `floor`; the placer gets them together with twice as many
// spots, each in the middle of an equal slice. Two coins make four spots, at 1/8, 3/8, 5/8 and 7/8
// of the floor.
void AddScatteredCoins(SceneObject& parent, const Stretch& floor, int count) {
    SceneObject& group = parent.AddChild("Scattered coins");
    auto& placer = group.Add<PlatformRandomPlacer>();
    placer.levelSystem = Assets().levelSystem;
    for (int i = 0; i < count; ++i) placer.objects.emplace_back(AddCoin(group, floor.from));

    const int spots = 2 * count;
    for (int i = 0; i < spots; ++i) {
        placer.points.emplace_back(group.AddChild("Spot", floor.At((i + 0.5f) / spots) + kCoinLift));
    }
}

// The pad that is seen and the trigger are siblings, so scaling the pad leaves the trigger box as
// it is.
void AddBouncer(SceneObject& parent, Vec3 ground, Vec3 velocity) {
    SceneObject& look = parent.AddChild("Spring pad", ground);
    auto& pulse = look.Add<BouncerAnimator>();
    pulse.animator = AddBouncerModel(look);
    pulse.bounceTrigger = "Bounce";
    pulse.scaleUpFactor = 1.2f;

    SceneObject& object = parent.AddChild("Bouncer", ground);
    AddSensor(object, kReach);
    auto& bouncer = object.Add<Bouncer>();
    bouncer.bounceForce = velocity;
    bouncer.OnBounced.Add(pulse, &BouncerAnimator::SwitchToBounceAnim);
    bouncer.OnBounced.Add(object, [&object] { Sounds::PlayNearPlayer(Sounds::kBounce, object); });
}

Template<Booster> BoosterTemplate() {
    return {"Booster", BuildBooster};
}
