/*
 * Covers the parts of the interface that differ from channel to channel, and the exit dialog on
 * the back key. The first fixture puts labels and a button on a canvas, lets a frame pass and
 * reads which of them were changed or removed. The second hides a dialog under a canvas whose
 * detector listens for the key, then follows the ads that the dialog trades with the manager. Both
 * rely on Launch to choose the channel before the elements are built.
 */
#include "engine/core/screen.h"
#include "engine/system/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text_3d.h"
#include "monetization/ads_test.h"
#include "monetization/channel_tweaks.h"
#include "monetization/exit_detector.h"

namespace {

Button& AddButton(SceneObject& parent, const std::string& name, float x) {
    return AddUi<Image>(parent, name, UiLayout::Centered({200, 100}, {x, 0})).Object().Add<Button>();
}

class ChannelTweaksTest : public AdsTest {
protected:
    // Returns a Ref rather than a reference, because the tweak may destroy its label. The text "as
    // built" shows when a label was kept but not rewritten.
    template <class Tweak>
    static Ref<RichLabel> AddContact(SceneObject& canvas) {
        RichLabel& label = AddUi<RichLabel>(canvas, "Contact");
        label.text = "as built";
        label.Object().Add<Tweak>().text = label;
        return label;
    }

    // A Ref to a destroyed label tests as false, which is reported as "gone".
    static std::string TextOf(const Ref<RichLabel>& label) { return label ? label->text : "gone"; }
};

TEST_F(ChannelTweaksTest, EachChannelKeepsItsOwnElements) {
    struct Case {
        std::string channel, email, qqText, emailText, buttonText;
    };
    // Channel names are compared with their case, so "OPPO" gets none of what "oppo" gets. On
    // vivosd the e-mail label stays with its text untouched.
    const Case cases[] = {{"oppo", "a@b.c", "客服 QQ:10000", "gone", "Next"},
                          {"vivo", "a@b.c", "gone", "反馈邮箱:a@b.c", "Next"},
                          {"vivosd", "", "gone", "as built", "Next"},
                          {"ad4399", "a@b.c", "gone", "gone", "放弃"},
                          {"OPPO", "a@b.c", "gone", "gone", "Next"}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.channel);
        ChannelConfig config = ChannelWith({}, expected.channel);
        config.values = {{"QQ", "10000"}, {"Email", expected.email}};
        Launch(config);
        SceneObject& canvas = NewCanvas();
        const Ref<RichLabel> qq = AddContact<OppoChannelSetting>(canvas);
        const Ref<RichLabel> email = AddContact<VivoEmailAddressText>(canvas);
        Label& next = AddUi<Label>(canvas, "Next");
        next.text = "Next";
        next.Object().Add<Channel4399Setting>();
        RichLabel& richNext = AddUi<RichLabel>(canvas, "Rich next");
        richNext.text = "Next";
        richNext.Object().Add<Channel4399Setting>();
        // The same tweak has to work on all three kinds of text: plain label, rich label and text
        // in the world.
        Text3D& sign = Spawn<Text3D>([](Text3D& text) { text.text = "Next"; });
        sign.Object().Add<Channel4399Setting>();
        AddButton(canvas, "More", 0).Object().Add<MoreGameBtn>();
        Step();

        EXPECT_EQ(TextOf(qq), expected.qqText);
        EXPECT_EQ(TextOf(email), expected.emailText);
        EXPECT_THAT((std::array{next.text, richNext.text, sign.text}), testing::Each(expected.buttonText));
        // Clicks the centre of the screen, where the button would be, rather than tapping it by
        // name, since on most of these channels it must not be there.
        Click(Screen::Size() / 2.0f);
        Step();
        EXPECT_EQ(IsShown("更多游戏 More games"), expected.channel == "oppo");
    }
}

class ExitDialogTest : public AdsTest {
protected:
    // The detector sits on the canvas because the dialog is inactive until it opens and could not
    // watch for the key itself. The two buttons are 200 wide and centred 400 apart, so a tap
    // cannot hit both.
    static void AddDialog() {
        const BuildScope scope;
        SceneObject& canvas = NewCanvas();
        SceneObject& dialog = AddUi(canvas, "Dialog").Object();
        dialog.SetActive(false);
        auto& view = dialog.Add<ExitView>();
        view.exitBtn = AddButton(dialog, "Exit", 200);
        view.cancelBtn = AddButton(dialog, "Cancel", -200);
        canvas.Add<ExitDetector>().exitPopup = view;
    }

    void PressBack() {
        Press(Key::Back);
        Step();
    }
};

TEST_F(ExitDialogTest, TheBackKeyOpensItOnceWithItsAdsAndBothButtonsWork) {
    Launch(ChannelWith({"exit_game", "mini_video", "load_msg"}));
    AddDialog();
    ZarnAdsManager::instance->showZarnPushItem();
    // Drops the request for the mini video, leaving only what the dialog causes.
    TakeRequests();

    PressBack();
    // Closes the interstitial so that the second press meets the open dialog. That press must add
    // nothing to the requests.
    Tap(kClose);
    PressBack();
    EXPECT_THAT(TakeRequests(),
                ElementsAre("open ad exit_game", "close ad mini_video", "open native ad load_msg"));

    Tap("Cancel");
    // Cancelling undoes the trade: the mini video returns and the dialog's own ad goes.
    EXPECT_THAT(TakeRequests(), ElementsAre("open native ad mini_video", "close ad load_msg"));
    EXPECT_FALSE(IsShown("Dialog"));
    EXPECT_FALSE(Application::IsQuitRequested());

    PressBack();
    Tap(kClose);
    Tap("Exit");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ExitDialogTest, OneThatIsDestroyedWhileOpenCloses) {
    Launch(ChannelWith({"mini_video", "load_msg"}));
    AddDialog();
    ZarnAdsManager::instance->showZarnPushItem();
    PressBack();

    ChangeScene();
    // The flag is static and outlives the dialog. If it stayed up after the scene change, later
    // presses of the back key would find a dialog that no longer exists.
    EXPECT_FALSE(ExitView::IsShowing);
    EXPECT_TRUE(IsShown("mini_video"));
    EXPECT_FALSE(IsShown("load_msg"));

    // It opens again, and the game may end while it is open.
    AddDialog();
    PressBack();
    EXPECT_TRUE(IsShown("load_msg"));
    // Ends the run with the dialog still open, so its teardown happens along with everything else.
    Relaunch();
}

TEST_F(ExitDialogTest, ChannelsMayBringTheirOwnDialogOrTakeTheKey) {
    // Both channels claim a dialog of their own, so the game's stays shut on both, but only vivo's
    // appears; on opposd the key opens neither.
    for (const std::string id : {"vivo", "opposd"}) {
        SCOPED_TRACE(id);
        ChannelConfig config = ChannelWith({}, id);
        config.hasExitDialog = true;
        Launch(config);
        AddDialog();
        Press(Key::M);
        EXPECT_TRUE(ZarnAdsManager::isInternetReady);

        PressBack();
        EXPECT_FALSE(IsShown("Dialog"));
        EXPECT_EQ(IsShown("退出 Quit"), id == "vivo");
    }
}

}  // namespace
