/*
 * Plays a pooled effect at the burning rail's z when the lava reports a burn, with one cooldown
 * shared by all rails.
 */
#include "track/lava_fx.h"

void LavaFx::OnEnable() {
    ListenWhileEnabled(lava->OnBurning, &LavaFx::OnBurning);
}

void LavaFx::OnBurning(Vec3 railPosition) {
    if (!lastEffectTime.TryRestart(effectPeriod)) return;
    const Vec3 own = Object().Position();
    if (burnFxPool.PlayNext({own.x, own.y, railPosition.z})) OnPlayFx.Raise();
}
