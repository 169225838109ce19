/*
 * Builds the two cards that can end a race, both inactive, and returns references to the parts
 * that the caller must connect. The amounts of coins are left to components that are given the
 * shared assets, while the factor label and the buttons' actions are left to the caller. On the
 * winning card the claim button is made first, since its reward component is then handed to the
 * speedometer.
 */
#include "content/ui/result_panels.h"

#include "content/game_assets.h"
#include "content/ui/speedometer.h"
#include "content/ui/theme.h"
#include "framework/behaviour_callbacks.h"
#include "menus/collected_coins_text.h"
#include "menus/trophy_animator.h"
#include "monetization/channel_tweaks.h"

using namespace Theme;

namespace {

constexpr Vec2 kButtonSize{390, 150};

/// A card that ends just above the pad's area, whatever its height.
RoundedPanel& AddPanel(const UiRect& screen, const char* name, float height) {
    // The centre rises with half the height, which keeps the lower edge at -290. A card 790 high
    // is centred at 105 and one 640 high at 30, and both end at -290.
    RoundedPanel& card = AddCard(screen, name, UiLayout::Centered({900, height}, {0, height / 2 - 290}));
    card.Object().SetActive(false);
    return card;
}

// Takes -1 for the left place and 1 for the right; the buttons there are 34 apart.
UiLayout ButtonPlace(float side) {
    return UiLayout::At(Anchor::kBottom, {side * 212, 125}, kButtonSize);
}

void AddTrophy(const RoundedPanel& card, Event<>& opened) {
    Label& cup = AddText(card, Icon::kTrophy, UiLayout::At(Anchor::kTop, {0, 170}, Vec2(250)), kYellow);
    Outline(cup, Rgb(0xe58a00));

    auto& trophy = cup.Object().Add<TrophyAnimator>();
    trophy.trophyPivot = cup.Object();
    trophy.jumpDistance = 50;
    opened.Add(trophy, &TrophyAnimator::Animate);
}

// Returns the label for the gate's factor, which starts empty for the caller to fill. The amount
// beside it belongs to the component on the row.
Label& AddCollectedCoins(const RoundedPanel& card) {
    RoundedPanel& row = AddPill(card, "Collected", UiLayout::At(Anchor::kTop, {0, -160}, {760, 116}), kMist);
    AddCoinIcon(row, UiLayout::At(Anchor::kLeft, {62, 0}, Vec2(88)));

    auto& amount = row.Object().Add<CollectedCoinsText>();
    amount.collectedCoins = Assets().collectedCoins;
    amount.text = AddText<RichLabel>(row, "", UiLayout::At(Anchor::kLeft, {240, 0}, {230, 76}));
    amount.text->alignment = Anchor::kLeft;

    Label& factor = AddText(row, "", UiLayout::At(Anchor::kRight, {-215, 0}, {350, 40}), kOrange);
    factor.alignment = Anchor::kRight;
    return factor;
}

/// Shows the amount, after a coin, where a button has its upper line.
RewardedCoinButton& AddRewardAmount(const Button& claim) {
    AddCoinIcon(claim, UiLayout::Centered(Vec2(54), {-10, 24}));
    auto& reward = claim.Object().Add<RewardedCoinButton>();
    reward.coinSystem = Assets().wallet;
    reward.multiplyCoinText = AddText<RichLabel>(claim, "", UiLayout::Centered({140, 60}, {98, 24}), kWhite);
    reward.multiplyCoinText->alignment = Anchor::kLeft;
    return reward;
}

SceneObject& AddClaimedMark(const RoundedPanel& card) {
    // It stands exactly where the claim button does, so whoever shows it must hide that button.
    Label& mark = AddText(card, fmt::format("{} 已领取 Claimed", Icon::kCheck), ButtonPlace(-1), kGreen);
    mark.fontSize = 42;
    mark.Object().SetActive(false);
    return mark.Object();
}

}  // namespace

WinPanel AddWinPanel(const UiRect& screen) {
    RoundedPanel& card = AddPanel(screen, "Win panel", 790);
    // The same event is returned as `opened`, so handlers that the caller adds join the trophy's
    // jump.
    Event<>& opened = card.Object().Add<BehaviourCallbacks>().OnStart;
    AddTrophy(card, opened);
    AddTitle(card, "胜利!", "You win!", kGreen);

    // The upper line is left blank for the coin and the amount, so the lower line carries both
    // languages.
    Button& claim = AddButton(card, ButtonPlace(-1), {Icon::kVideo, "", "领取 Claim", kOrange});
    claim.Object().SetName("Claim");
    RewardedCoinButton& reward = AddRewardAmount(claim);
    // A braced list is evaluated from left to right, so this one also sets the order in which the
    // remaining children join the card. The names must keep the order of the struct's members.
    return {.root = card.Object(),
            .opened = opened,
            .gateFactor = AddCollectedCoins(card),
            .needle = AddSpeedometer(card.Rectangle(), {0, -125}, reward),
            .claim = claim,
            .reward = reward,
            .claimedMark = AddClaimedMark(card),
            .next = AddButton(card, ButtonPlace(1), {Icon::kNext, "下一关", "Next", kGreen})};
}

GameOverPanel AddGameOverPanel(const UiRect& screen) {
    RoundedPanel& card = AddPanel(screen, "Game-over panel", 640);
    AddTitle(card, "失败", "So close!", kRed);
    AddText(card, Icon::kSad, UiLayout::At(Anchor::kTop, {0, -180}, Vec2(180)), kFaintInk);
    AddText(card, "卡住了就换个形状", UiLayout::At(Anchor::kTop, {0, -315}, {760, 46}));
    AddText(card, "When you are stuck, draw another shape", UiLayout::At(Anchor::kTop, {0, -372}, {760, 36}),
            kFaintInk);

    Button& retry = AddButton(card, ButtonPlace(1), {Icon::kRetry, "再试一次", "Retry"});
    // The caption is found by name, so this relies on the name that `AddButton` gives to that
    // child.
    retry.Object().Child("Caption").Add<Channel4399Setting>();
    return {.root = card.Object(),
            .opened = card.Object().Add<BehaviourCallbacks>().OnStart,
            .skip = AddButton(card, ButtonPlace(-1), {Icon::kVideo, "跳过本关", "Skip", kOrange}),
            .retry = retry};
}
