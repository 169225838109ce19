/*
 * Draws the simulated ads and the debug panel over a canvas filled with one flat colour and reads
 * single pixels from the saved pictures. Because SetUp paints the whole game in kGame, a pixel
 * tells whether the bare game, the dimmed game or a paper-coloured card is on top at that point.
 * One test covers ads that leave the game visible, the other goes through pages that dim it.
 */
#include "engine/ui/icons.h"
#include "monetization/ads_test.h"
#include "monetization/debug_panel.h"
#include "sdk/plain_widgets.h"
#include "support/pictures.h"

namespace {

constexpr Color kGame = Rgb(0x8fd3f4);

class PlaceholderPicturesTest : public AdsTest {
protected:
    void SetUp() override {
        ChannelConfig config = ChannelWith({"banner", "publisher_banner", "cross_promo", "mini_video",
                                            "load_msg", "exit_game", "double_mfzs"});
        config.projectId = "333351";
        Launch(config, WithGraphics());
        InstallDebugPanel();
        AddUi<Image>(NewCanvas(), "Game").color = kGame;
    }

    // Dimming is judged by blue alone: kGame has 0xf4 there, 244 of 255, so the first pixel must
    // fall below 122. The second pixel must show the card itself.
    void ExpectCardOverDimmedGame(const std::string& pictureName) {
        Step();
        const TexturePtr picture = SavePicture(pictureName);
        EXPECT_LT(picture->Pixel(530, 900).b, kGame.b / 2) << pictureName;
        EXPECT_THAT(picture->Pixel(270, 670), LooksLike(Plain::kPaper)) << pictureName;
    }
};

TEST_F(PlaceholderPicturesTest, BannersAndNativeAdsAreDrawnOverTheGame) {
    ZarnAdsManager::showBanner();
    PublisherSdk::Current().ShowBanner();
    PublisherSdk::Current().ShowCrossPromo();
    ZarnAdsManager::instance->showZarnPushItem();
    ZarnAdsManager::instance->showOriginAds(true);
    Step();

    const TexturePtr picture = SavePicture("placeholder-ads");
    // These two points enclose the lower edge of the paper strip, which must lie between y = 50
    // and y = 57.
    EXPECT_THAT(picture->Pixel(5, 50), LooksLike(Plain::kPaper));
    EXPECT_THAT(picture->Pixel(5, 57), LooksLike(kGame));
    EXPECT_THAT(picture->Pixel(270, 240), LooksLike(Plain::kPaper));
}

TEST_F(PlaceholderPicturesTest, PagesAndTheDebugPanelDimTheGame) {
    ZarnAdsManager::showRewarded("double_mfzs", [](bool, bool) {});
    ZarnAdsManager::showInterstitial("exit_game");
    ChannelSdk::Current().OpenExitDialog();
    // All three pages are requested before the first picture and then appear in that order: the
    // video gives way after kVideoSeconds, the interstitial after a tap on kClose.
    Run(1);
    ExpectCardOverDimmedGame("placeholder-video");
    Run(kVideoSeconds);
    ExpectCardOverDimmedGame("placeholder-interstitial");
    Tap(kClose);
    ExpectCardOverDimmedGame("placeholder-exit");
    Tap("取消 Cancel");

    Tap(Icon::kBug);
    Tap("+5");
    Tap("Switch");
    ExpectCardOverDimmedGame("debug-panel");
}

}  // namespace
