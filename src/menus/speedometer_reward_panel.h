#pragma once

#include <vector>

#include "engine/core/shared_variable.h"
#include "menus/rewarded_coin_button.h"
#include "menus/speedo_meter_item.h"

/// Offers the level's coins times the factor under a needle, which something else swings.
class SpeedometerRewardPanel : public Component {
public:
    /// Angles are degrees counter-clockwise from the needle's rest, and both belong to the slice.
    struct SpeedoMeterItemData {
        Ref<SpeedoMeterItem> item;
        float startAngle = 0;  ///< The upper bound.
        float endAngle = 0;    ///< The lower bound.
    };

    Ref<SceneObject> indicator;  ///< The needle.
    SharedValue<int> collectedCoins;
    std::vector<SpeedoMeterItemData> items;  ///< Where two overlap, the first wins.
    Ref<RewardedCoinButton> rewardCoinButton;

    /// None while the needle is outside every slice; the amount on offer then stays as it was.
    Ref<SpeedoMeterItem> ActiveItem() const { return activeItem; }

private:
    void OnFrame() override;

    float NeedleAngle() const;
    Ref<SpeedoMeterItem> ItemAt(float angle) const;

    Ref<SpeedoMeterItem> activeItem;
};
