/*
 * Eases the scale towards its target each frame.
 */
#include "menus/speedo_meter_item.h"

void SpeedoMeterItem::OnCreate() {
    defaultScale = Object().LocalScale();
    text->text = fmt::format("x{}", factor);
}

void SpeedoMeterItem::OnFrame() {
    const Vec3 target = active ? defaultScale * activeScale : defaultScale;
    // At 60 frames per second, a scaleSpeed of 15 closes a quarter of the gap per frame.
    Object().SetLocalScale(Lerp(Object().LocalScale(), target, Time::Delta() * scaleSpeed));
}
