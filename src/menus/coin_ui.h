#pragma once

#include "engine/core/shared_variable.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "menus/coin_system.h"

namespace Brendix::Economics::UI {

/// The wallet on the race screen. A picked-up coin flies to it, and counts when it arrives.
class CoinUI : public Component {
public:
    Ref<SceneObject> coinParent;  ///< The counter's icon, which the coins fly to.
    Ref<RichLabel> coinText;
    Template<> coinGO;                ///< The flying coin, a canvas element.
    SharedValue<int> collectedCoins;  ///< Those of this level.
    Ref<CoinSystem> _coinSystem;

    float scaleDuration = 0.1f;  ///< Game seconds, as are the other durations.
    float moveDuration = 0.35f;
    float coinPunchScale = 1.25f;
    float coinPunchDuration = 0.3f;

    const SharedValue<int>& CollectedCoins() const { return collectedCoins; }

    void AnimateCoinWorldPosition(Vec3 coinWorldPosition);
    /// The position is in screen pixels, which are the canvas's world space.
    void AnimateCoinCanvasPosition(Vec3 coinCanvasPosition) { AnimateCoinUIEffect(coinCanvasPosition); }
    /// Adds to both the wallet and the level's coins.
    void IncreaseCoin(int amount);
    /// Shows the wallet as it is now, with a punch of the icon.
    void Refresh();

private:
    void OnFirstFrame() override;
    void OnDestroy() override { collectedCoins.SetValue(0); }

    void AnimateCoinUIEffect(Vec3 position);
    void ShowWallet();

    Vec3 iconRestScale{1};
};

}  // namespace Brendix::Economics::UI
