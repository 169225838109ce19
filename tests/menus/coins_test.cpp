/*
 * Follows coins from the pick-up into the wallet, and on to the multipliers that raise what a
 * level earned. The wallet holds the lasting sum and collected the coins of the level; the
 * counter, the multiplier and the dial work on these same two assets. An animated coin counts on
 * arrival, while IncreaseCoin counts at once. AddCounter has to come before a test sets the
 * level's coins, because the counter starts them from 0.
 */
#include <climits>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/system/preferences.h"
#include "engine/ui/canvas.h"
#include "menus/coin_multiplier.h"
#include "menus/collected_coins_text.h"
#include "menus/speedometer_reward_panel.h"
#include "support/engine_test.h"

namespace {

using Brendix::Economics::CoinSystem;
using Brendix::Economics::UI::CoinUI;

class CoinsTest : public EngineTest {
protected:
    CoinUI& AddCounter() {
        auto& counter = canvas.Add<CoinUI>();
        counter.coinParent =
            AddUi(canvas, "Icon", UiLayout::At(Anchor::kTopRight, {-80, -80}, {60, 60})).Object();
        counter.coinText = AddUi<RichLabel>(canvas, "Wallet");
        counter.coinGO = Template<>("Coin", [](SceneObject& coin) { coin.Add<UiRect>(); });
        counter.collectedCoins = collected;
        counter._coinSystem = wallet;
        // Gives the new counter a frame to show the wallet's sum before a test reads it.
        Step();
        return counter;
    }

    /// Slices x2, x3 and x5 from 60 to -60 degrees. The first reaches over a part of the second.
    SpeedometerRewardPanel& AddDial() {
        // The scope lasts until the return, so it covers the wiring of dial, button and slices.
        const BuildScope scope;
        auto& dial = canvas.Add<SpeedometerRewardPanel>();
        dial.indicator = AddUi(canvas, "Needle").Object();
        dial.collectedCoins = collected;
        dial.rewardCoinButton = canvas.Add<RewardedCoinButton>();
        dial.rewardCoinButton->multiplyCoinText = AddUi<RichLabel>(canvas, "Amount");
        dial.rewardCoinButton->coinSystem = wallet;
        const auto addSlice = [&](int factor, float startAngle, float endAngle) {
            auto& item = AddUi<SpeedoMeterItem>(canvas, "Slice");
            item.factor = factor;
            item.text = AddUi<RichLabel>(item, "Factor");
            dial.items.push_back({item, startAngle, endAngle});
        };
        addSlice(2, 60, 15);
        addSlice(3, 20, -20);
        addSlice(5, -20, -60);
        return dial;
    }

    std::string AmountAt(SpeedometerRewardPanel& dial, float degrees) {
        dial.indicator->SetLocalRotation(Euler(0, 0, degrees));
        // The dial reads the needle's angle in a frame, so the label is up to date after this
        // step.
        Step();
        return dial.rewardCoinButton->multiplyCoinText->text;
    }

    SceneObject& canvas = Spawn<Canvas>().Object();
    CoinSystem& wallet = CreateAsset<CoinSystem>();
    // Starts at 99 to show that the counter resets it: one coin then makes 1 and not 100.
    SharedVariable<int>& collected = CreateAsset<SharedVariable<int>>(99);
};

TEST_F(CoinsTest, ACoinFliesFromWhereItWasSeenAndCountsOnArrival) {
    // Has to be written before the counter first asks the wallet, which takes its sum from this
    // key and saves it there again.
    Preferences::SetInt("Coin_Data", 40);
    Spawn<Camera>();
    CoinUI& counter = AddCounter();
    EXPECT_EQ(counter.coinText->text, "40");

    counter.AnimateCoinWorldPosition({0, 0, 10});
    const Ref<SceneObject> coin = counter.coinParent->Child(0);
    // The point lies straight ahead of the camera, so the coin starts in the middle of the screen.
    EXPECT_THAT(Vec2(coin->Position()), IsNear(Screen::Size() / 2.0f, 0.01f));
    Run(0.33f);
    EXPECT_THAT(Vec2(coin->Position()), IsNear(Vec2(counter.coinParent->Position()), 5));
    // After 0.33 seconds the coin is almost at the icon but not yet counted; it arrives within the
    // next 0.05.
    EXPECT_EQ(wallet.Coin(), 40);

    Run(0.05f);
    EXPECT_FALSE(coin);
    EXPECT_EQ(counter.coinText->text, "41");
    EXPECT_EQ(Preferences::GetInt("Coin_Data"), 41);
    EXPECT_EQ(collected.Value(), 1);
}

TEST_F(CoinsTest, ARowOfCoinsAllCountAndLeaveTheIconAtItsOwnSize) {
    CoinUI& counter = AddCounter();
    for (int i = 0; i < 5; ++i) {
        counter.AnimateCoinCanvasPosition({100, 100, 0});
        Run(0.05f);
    }
    Run(0.2f);
    // Arrivals swell the icon, and the next coin can land while it is still large. Taking that
    // size as the one to return to would leave the icon too big for good.
    EXPECT_GT(counter.coinParent->LocalScale().x, 1.5f);
    Run(1);

    EXPECT_EQ(wallet.Coin(), 5);
    EXPECT_THAT(counter.coinParent->LocalScale(), IsNear(Vec3(1)));
}

TEST_F(CoinsTest, TheLevelsCoinsAndThoseInFlightEndWithTheScene) {
    CoinUI& counter = AddCounter();
    counter.IncreaseCoin(3);
    counter.AnimateCoinCanvasPosition({});
    canvas.Destroy();
    Run(1);

    // The coin in flight is lost with the canvas, so the wallet holds 3 and not 4, and the level's
    // count goes back to 0.
    EXPECT_EQ(wallet.Coin(), 3);
    EXPECT_EQ(collected.Value(), 0);
}

TEST_F(CoinsTest, TheHighestFactorMultipliesTheLevelsCoinsOnceAndTheResultShowsThem) {
    wallet.SetCoin(100);
    auto& multiplier = canvas.Add<CoinMultiplier>();
    multiplier.coinUI = AddCounter();
    multiplier.coinUI->IncreaseCoin(7);
    for (const int factor : {1, 2, 3, 2}) multiplier.Offer(factor);
    multiplier.Apply();
    // The factor is settled once applied: neither a higher offer nor a second Apply changes
    // anything.
    multiplier.Offer(4);
    multiplier.Apply();

    RichLabel& result = AddUi<RichLabel>(canvas, "Result");
    result.Object().Add<CollectedCoinsText>([&](CollectedCoinsText& text) {
        text.collectedCoins = collected;
        text.text = result;
    });
    // The best offer is 3, so 7 coins become 21. The wallet already had 100 + 7, gets the 14 that
    // are new and shows 121.
    EXPECT_EQ(result.text, "21");
    EXPECT_EQ(multiplier.coinUI->coinText->text, "121");
    EXPECT_EQ(multiplier.Factor(), 3);
}

TEST_F(CoinsTest, TheDialOffersTheCoinsTimesTheSliceUnderTheNeedle) {
    collected.SetValue(12);
    SpeedometerRewardPanel& dial = AddDial();
    // 350 degrees is the same as -10, which lies in the x3 slice: 12 * 3 = 36.
    EXPECT_EQ(AmountAt(dial, 350), "36");
    // 18 lies in both the first slice, 60 to 15, and the second, 20 to -20; the earlier one in the
    // list wins, giving 12 * 2.
    EXPECT_EQ(AmountAt(dial, 18), "24");
    EXPECT_EQ(AmountAt(dial, -40), "60");
    // Lets the change of size finish, with the slice under the needle at 1.1 and the others back
    // at 1.
    Run(1);
    EXPECT_EQ(dial.ActiveItem()->text->text, "x5");
    EXPECT_THAT(dial.ActiveItem()->Object().LocalScale(), IsNear(Vec3(1.1f)));
    EXPECT_THAT(dial.items[0].item->Object().LocalScale(), IsNear(Vec3(1)));

    // No slice reaches 90 degrees. The last amount stays on the button, and saving pays that 60.
    EXPECT_EQ(AmountAt(dial, 90), "60");
    EXPECT_FALSE(dial.ActiveItem());
    EXPECT_FALSE(dial.items[2].item->Active());
    dial.rewardCoinButton->SaveCoins();
    EXPECT_EQ(wallet.Coin(), 60);
}

TEST_F(CoinsTest, AmountsStopAtTheLimitsOfAnInt) {
    auto& multiplier = canvas.Add<CoinMultiplier>();
    multiplier.coinUI = AddCounter();
    multiplier.coinUI->IncreaseCoin(INT_MAX / 2);
    // Three times INT_MAX / 2 does not fit an int, so the amount stops at INT_MAX instead of
    // wrapping to a negative number.
    EXPECT_EQ(AmountAt(AddDial(), 0), std::to_string(INT_MAX));

    multiplier.Offer(25);
    multiplier.Apply();
    EXPECT_EQ(collected.Value(), INT_MAX);
    EXPECT_EQ(wallet.Coin(), INT_MAX);

    wallet.SetCoin(-5);
    // The lower end holds as well: -5 + INT_MIN stops at INT_MIN.
    wallet.IncreaseCoin(INT_MIN);
    EXPECT_EQ(wallet.Coin(), INT_MIN);
}

}  // namespace
