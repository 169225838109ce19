/*
 * Shows the wallet and turns pickups into coins. A flying coin is created under coinParent and
 * moves to local zero, the icon's own position. Its arrival calls IncreaseCoin, which updates the
 * wallet, then the level's count, then the label and icon, so a coin in flight is in neither total
 * yet.
 */
#include "menus/coin_ui.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace Brendix::Economics::UI {

void CoinUI::AnimateCoinWorldPosition(Vec3 coinWorldPosition) {
    AnimateCoinUIEffect(Camera::Main()->WorldToScreenPoint(coinWorldPosition));
}

void CoinUI::IncreaseCoin(int amount) {
    _coinSystem->IncreaseCoin(amount);
    collectedCoins.SetValue(ClampCoins(std::int64_t{collectedCoins.Value()} + amount));
    Refresh();
}

void CoinUI::Refresh() {
    ShowWallet();
    Tweens::KillAll(*coinParent);
    // A punch that cuts another short starts, and so ends, at a swollen size.
    const auto settle = [this] { Tweens::Scale(*coinParent, iconRestScale, scaleDuration); };
    Tweens::PunchScale(*coinParent, Vec3(coinPunchScale), coinPunchDuration).OnComplete(*this, settle);
}

void CoinUI::OnFirstFrame() {
    ShowWallet();
    collectedCoins.SetValue(0);
    // Refresh settles the icon at this size, so it has to be read while no punch is distorting it.
    iconRestScale = coinParent->LocalScale();
}

void CoinUI::AnimateCoinUIEffect(Vec3 position) {
    SceneObject& coin = coinGO.Instantiate(
        {.parent = *coinParent, .position = position, .rotation = Quat(), .keep = Keep::WorldPose});
    Tweens::Scale(coin, Vec3(1), scaleDuration);
    Tweens::MoveLocal(coin, Vec3(0), moveDuration).OnComplete(*this, [this, arrived = Ref(coin)] {
        IncreaseCoin(1);
        arrived->Destroy();
    });
}

void CoinUI::ShowWallet() {
    coinText->text = std::to_string(_coinSystem->Coin());
}

}  // namespace Brendix::Economics::UI
