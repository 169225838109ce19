/*
 * Builds a pill with a number and a coin icon, hands both to the counter along with the shared
 * coin data, and subscribes the counter to the pickup event.
 */
#include "content/ui/wallet.h"

#include "content/game_assets.h"
#include "content/ui/theme.h"

using Brendix::Economics::UI::CoinUI;
using namespace Theme;

namespace {

void BuildFlyingCoin(SceneObject& coin) {
    // The size must be set before the coin is painted, because PaintAsCoin reads the height.
    coin.Add<UiRect>().SetLayout(UiLayout::Centered(Vec2(70)));
    PaintAsCoin(coin.Add<RoundedPanel>());
    // Zero scale keeps a new coin unseen until something scales it up.
    coin.SetLocalScale(Vec3(0));
}

}  // namespace

CoinUI& AddWallet(const UiRect& screen) {
    RoundedPanel& pill =
        AddPill(screen, "Wallet", UiLayout::At(Anchor::kTopRight, {-165, -95}, {250, 88}), kWhite);

    auto& wallet = pill.Object().Add<CoinUI>();
    wallet.coinText = AddText<RichLabel>(pill, "", UiLayout::Centered({140, 50}, {34, 0}));
    wallet.coinParent = AddCoinIcon(pill, UiLayout::At(Anchor::kLeft, {44, 0}, Vec2(70))).Object();
    wallet.coinGO = {"Flying coin", BuildFlyingCoin};
    wallet.collectedCoins = Assets().collectedCoins;
    wallet._coinSystem = Assets().wallet;
    wallet.moveDuration = 0.5f;
    wallet.coinPunchScale = 0.4f;
    Assets().coinPickedUp.Add(wallet, &CoinUI::AnimateCoinWorldPosition);
    return wallet;
}
