/*
 * Each frame finds the slice under the needle, highlights it alone and updates the reward offered.
 */
#include "menus/speedometer_reward_panel.h"

void SpeedometerRewardPanel::OnFrame() {
    activeItem = ItemAt(NeedleAngle());
    for (const SpeedoMeterItemData& slice : items) slice.item->SetActiveState(slice.item == activeItem);
    if (!activeItem) return;

    // Multiplied in 64 bits, so a large product reaches ClampCoins without overflowing an int.
    const std::int64_t amount = std::int64_t{collectedCoins.Value()} * activeItem->Factor();
    rewardCoinButton->SetCoinCount(Brendix::Economics::ClampCoins(amount));
}

float SpeedometerRewardPanel::NeedleAngle() const {
    const float angle = EulerAngles(indicator->Rotation()).z;
    // Maps the angle to -180 up to 180, so 350 becomes -10 and slices can span zero.
    return angle >= 180 ? angle - 360 : angle;
}

Ref<SpeedoMeterItem> SpeedometerRewardPanel::ItemAt(float angle) const {
    for (const SpeedoMeterItemData& slice : items) {
        if (slice.endAngle <= angle && angle <= slice.startAngle) return slice.item;
    }
    return nullptr;
}
