/*
 * Builds the dialog on a dimming backdrop that starts inactive, and hands the card's three buttons
 * to a view component on that backdrop. The caller gets the view and, apart from it, the button
 * for the privacy settings.
 */
#include "content/ui/exit_dialog.h"

#include "content/ui/theme.h"

using namespace Theme;

ExitDialog AddExitDialog(Canvas& canvas) {
    auto& backdrop = AddUi<Image>(canvas, "Exit dialog");
    backdrop.color = kInk.WithAlpha(0.55f);
    backdrop.Object().SetActive(false);

    RoundedPanel& card = AddCard(backdrop, "Card", UiLayout::Centered({900, 560}, {0, 40}));
    AddTitle(card, "退出游戏?", "Leave?", kBlue);
    AddText(card, "进度已保存", UiLayout::At(Anchor::kTop, {0, -130}, {760, 46}));
    AddText(card, "Your progress is saved", UiLayout::At(Anchor::kTop, {0, -187}, {760, 36}), kFaintInk);

    auto& view = backdrop.Object().Add<ExitView>();
    // Set 212 to either side of the middle and 390 wide, the two buttons stand 34 apart.
    view.exitBtn = AddButton(card, UiLayout::At(Anchor::kBottom, {-212, 215}, {390, 150}),
                             {Icon::kExit, "退出", "Exit", kRed});
    view.cancelBtn = AddButton(card, UiLayout::At(Anchor::kBottom, {212, 215}, {390, 150}),
                               {Icon::kPlay, "继续", "Keep playing", kGreen});
    view.closeBtn = AddRoundButton(card, UiLayout::At(Anchor::kTopRight, {-24, -20}, Vec2(88)),
                                   {Icon::kClose, "", "Close", kFaintInk});

    Label& link =
        AddText(card, "隐私设置  Privacy settings", UiLayout::At(Anchor::kBottom, {0, 66}, {520, 80}), kBlue);
    link.fontSize = 34;
    // The text itself carries the button, with no face behind it, so the label has to catch the
    // press.
    link.blocksRays = true;
    link.Object().SetName("Privacy settings");
    return {view, link.Object().Add<Button>()};
}
