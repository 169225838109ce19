/*
 * Turns grip readings into ripples: the platform's events arrive while the component is enabled, a
 * cooldown drops those that come too soon, and PlayRipples picks the pool.
 */
#include "track/ripple_fx.h"

void RippleFx::PlayRipples(Vec3 position, float grip) {
    // Grip equal to the threshold counts as much: with the default, 0.4 plays two and 0.39 one.
    if (grip < minPercentToActivateFastFx) {
        slowFxPool.PlayNext(position);
    } else {
        fastFxPool.PlayNext(position);
        fastFxPool.PlayNext(position);
    }
}

void IceFx::OnEnable() {
    ListenWhileEnabled(waterPlatform->OnWheelEnter, &IceFx::OnWheelEnter);
}

void IceFx::OnWheelEnter(const RailCollisionData& data) {
    if (!lastEffectTime.TryRestart(effectPeriod)) return;
    PlayRipples(data.collision.contacts.at(0).point, data.forcePercent);
}

void WaterFx::OnEnable() {
    ListenWhileEnabled(waterPlatform->OnWheelStay, &WaterFx::OnWheelStay);
}

void WaterFx::OnWheelStay(const RailTriggerData& data) {
    // The first contact of a body creates its entry in the map.
    if (!bodiesByTime[data.collider->Body()].TryRestart(effectPeriod)) return;
    const Vec3 own = Object().Position();
    PlayRipples({own.x, own.y, data.collider->Object().Position().z}, data.forcePercent);
}
