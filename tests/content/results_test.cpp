/*
 * Plays races in the launched game and checks how they end, what they pay and which aids appear on
 * the way. Apart from the pad test, the tests begin with StartRace, which fixes the wallet at 100
 * coins and sends the win and game-over events to `heard`. They then move the bodies by hand, past
 * the finish or through a gate, and compare `heard` with the panels, texts and numbers on screen.
 * Since events add to `heard` in order, the moment at which a recorder is attached decides what a
 * test can see.
 */
#include "content/game_test.h"
#include "content/lanes.h"
#include "engine/physics/rigid_body.h"
#include "menus/level_end_factor.h"
#include "race/wheel_platform.h"
#include "support/pointer_helpers.h"
#include "track/booster.h"
#include "track/coin_collectable.h"

namespace {

class ResultsTest : public GameTest {
protected:
    void StartRace() {
        // The save has to be in place before the launch, because the expected wallets, such as 104
        // after four coins, build on these 100.
        WriteSave(R"({"Coin_Data": 100})");
        Launch();
        ASSERT_TRUE(Draw());
        Record(Assets().gameStateEvents.OnWin, "win");
        Record(Assets().gameStateEvents.OnGameOver, "game over");
    }

    /// Keeps the player where it is, as an obstacle would.
    static void HoldPlayer() { PlayerBody().Get<RigidBody>().SetKinematic(true); }

    // `factor` counts from 1, so gate 3 is element 2, which relies on the gates being found in
    // ascending order. A factor without a gate makes at() throw. The gate's distance from the
    // finish is passed on, which puts the player at the gate itself.
    void CarryThroughGate(int factor) {
        const SceneObject& gate =
            Scenes::FindAll<Brendix::LevelEndFactors::LevelEndFactor>().at(factor - 1)->Object();
        CarryBeyondFinish(PlayerBody(), gate.Position().z - Assets().finishPosition.Value().z);
    }

    // Compared with the whole of `heard`, so a second event, or one of the other kind, fails the
    // test too.
    const std::vector<std::string> onlyAWin{"win"};
    const std::vector<std::string> onlyAGameOver{"game over"};
};

TEST_F(ResultsTest, ACoinOnTheTrackFliesToTheWallet) {
    StartRace();
    const auto coins = Scenes::FindAll<CoinCollectable>(Search::All);
    const auto inLane = std::ranges::find_if(coins, [](const auto& coin) {
        return std::abs(coin->Object().Position().x - PlayerBody().Position().x) < 1;
    });
    ASSERT_NE(inLane, coins.end());
    PlayerBody().SetPosition((*inLane)->Object().Position());

    ASSERT_TRUE(RunUntil([] { return IsShown("Flying coin"); }, 1));
    // The wallet must still show the old sum while the coin is in flight; it rises only
    // afterwards.
    EXPECT_EQ(NumberOn("Wallet"), 100);
    ASSERT_TRUE(RunUntil([] { return NumberOn("Wallet") > 100; }, 1));
    EXPECT_EQ(NumberOn("Wallet"), 100 + Assets().collectedCoins.Value());
}

TEST_F(ResultsTest, TheHighestGateBeforeTheRivalArrivesMultipliesTheCoinsOnce) {
    StartRace();
    Collect(4);
    // A negative distance leaves the rival four units short of the finish, so the race is still
    // open while the player passes gates 2 and 3.
    CarryBeyondFinish(RivalBody(), -4);
    CarryThroughGate(2);
    CarryThroughGate(3);
    EXPECT_TRUE(Says("x3"));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(NumberOn("Wallet"), 104);

    CarryBeyondFinish(RivalBody());
    // The rival has arrived by now, so gate 5 must not count. The factor stays 3: 4 coins give 12,
    // and the wallet ends at 100 + 12 = 112, in which the 4 coins already shown are not paid
    // twice.
    CarryThroughGate(5);
    WaitForPanel(kWinPanel);

    EXPECT_EQ(heard, onlyAWin);
    EXPECT_EQ(NumberOn("Collected"), 12);
    EXPECT_TRUE(Says("倍数 Bonus x3"));
    EXPECT_EQ(NumberOn("Wallet"), 112);
}

TEST_F(ResultsTest, TheRivalCatchesUpWithAPlayerWhoIsFarAheadAndEndsTheRace) {
    StartRace();
    CarryBeyondFinish(PlayerBody());
    EXPECT_TRUE(RunUntil([] { return IsShown(kWinPanel); }, 60));
    EXPECT_EQ(heard, onlyAWin);
}

TEST_F(ResultsTest, TheRewardSwingsAndIsPaidOnceAsShown) {
    StartRace();
    Collect(2);
    Win();
    const int collected = NumberOn("Collected");
    const int wallet = NumberOn("Wallet");
    // Seeing twice and then five times the coins proves that the offer moves. The clicks follow at
    // once, while it stands at five.
    ASSERT_TRUE(RunUntil([&] { return NumberOn("Claim") == 2 * collected; }));
    ASSERT_TRUE(RunUntil([&] { return NumberOn("Claim") == 5 * collected; }));

    // Looked up once before the clicks, as the button is gone after the claim. Three clicks must
    // still pay a single time.
    const Vec2 button = PlaceOf("Claim").Center();
    for (int clicks = 0; clicks < 3; ++clicks) Click(button);
    Run(1);

    EXPECT_FALSE(IsShown("Claim"));
    EXPECT_EQ(NumberOn("Wallet"), wallet + 5 * collected);
    Tap("Next");
    WaitForLevel();
    EXPECT_EQ(NumberOn("Wallet"), wallet + 5 * collected);
    EXPECT_EQ(Assets().collectedCoins.Value(), 0);
}

TEST_F(ResultsTest, ALossStandsWhenThePlayerArrivesLaterAndSkipLeadsOn) {
    StartRace();
    Collect(2);
    CarryBeyondFinish(RivalBody());
    CarryThroughGate(4);
    WaitForPanel(kGameOverPanel);
    // Leaves time for a late win to show up before the checks. The wallet stays at 100 + 2,
    // without the factor of gate 4.
    Run(3);

    EXPECT_EQ(heard, onlyAGameOver);
    EXPECT_FALSE(IsShown(kWinPanel));
    EXPECT_EQ(NumberOn("Wallet"), 102);

    Tap("Skip");
    WaitForLevel();
    EXPECT_EQ(Level(), 2);
}

TEST_F(ResultsTest, FallingOffTheTrackIsAGameOver) {
    StartRace();
    Run(0.5f);
    PlayerBody().SetPosition(PlayerBody().Position() + kDown * 50.0f);
    WaitForPanel(kGameOverPanel);
    EXPECT_EQ(heard, onlyAGameOver);
    // The rival is still short of the finish, so it was the fall that ended the race and not the
    // rival's arrival.
    EXPECT_LT(RivalBody().Position().z, Assets().finishPosition.Value().z);
}

TEST_F(ResultsTest, TheFreezeIsOfferedToAPlayerFarBehindAndAgainOnlyAfterTheThaw) {
    StartRace();
    // With the player held, the rival's lead grows by itself until the offer appears; half a
    // second is too short for that.
    HoldPlayer();
    Run(0.5f);
    EXPECT_FALSE(IsShown("Freeze rival"));
    ASSERT_TRUE(RunUntil([] { return IsShown("Freeze rival"); }, 60));

    Tap("Freeze rival");
    Run(1);
    const Vec3 frozenAt = RivalBody().Position();
    // Expected to fail: one second has passed since the tap, and for four more neither the offer
    // may return nor the rival move. The next check wants the offer back within a further second,
    // so it stays away for about five to six seconds.
    EXPECT_FALSE(RunUntil([] { return IsShown("Freeze rival"); }, 4));
    EXPECT_EQ(RivalBody().Position(), frozenAt);

    EXPECT_TRUE(RunUntil([] { return IsShown("Freeze rival"); }, 1));
    EXPECT_TRUE(RunUntil([&] { return RivalBody().Position().z > frozenAt.z + 1; }));
    Lose();
    // The offer was shown twice but tapped once, and the log must say freeze=1 in a single entry.
    EXPECT_EQ(CountLogged("self_ingame levelID=1 freeze=1 pass=0"), 1);
}

TEST_F(ResultsTest, ABoosterIsLaidInThePlayersLaneWhenTheRivalLeadsFarAndBoostsThePlayer) {
    StartRace();
    const auto booster = [] { return Scenes::FindFirst<Booster>(); };
    auto& player = PlayerBody().Get<Brendix::Vortano::WheelPlatform>();
    auto& rival = RivalBody().Get<Brendix::Vortano::WheelPlatform>();
    // Both riders report to the same list, so a boost of the rival would appear there as an extra
    // entry.
    Record(player.OnBoostStarted, "player boosted");
    Record(rival.OnBoostStarted, "rival boosted");
    Run(1);
    EXPECT_FALSE(booster());

    RivalBody().SetPosition(RivalBody().Position() + kForward * 20.0f);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(booster()); }, 1));
    const Vec3 laid = booster()->Object().Position();
    const Vec3 from = PlayerBody().Position();
    EXPECT_NEAR(laid.x, kPlayerLane, 1e-3f);
    EXPECT_NEAR(laid.z, from.z + 5, 2.51f);  // Where the box dropped there first touches the track.
    EXPECT_EQ(Scenes::FindAll<Booster>().size(), 1);

    EXPECT_TRUE(RunUntil([&] { return !heard.empty(); }, 6));
    EXPECT_THAT(heard, ElementsAre("player boosted"));
    EXPECT_TRUE(player.Boosting());
}

TEST_F(ResultsTest, ThePadTakesNoStrokesBehindAMenuADialogOrAPanel) {
    Launch();
    // Taken while the pad is in view, so that the last stroke can be aimed at the same place after
    // the race is lost.
    const Rect pad = PlaceOf("Pad");
    Tap("Settings");
    EXPECT_FALSE(Draw());

    PressBack();
    EXPECT_FALSE(Draw());
    Tap("Keep playing");
    ASSERT_TRUE(Draw());

    Lose();
    // Recorded only now, so that the stroke which started the race is not in `heard`. The stroke
    // is made by hand from a tenth to nine tenths of the pad's size.
    Record(Assets().drawEnded, "stroke");
    DrawStroke({pad.min + pad.size * 0.1f, pad.Center(), pad.min + pad.size * 0.9f});
    Step();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
