/*
 * Checks the level strip, captions, progress bar, spinner and settings drawer against the levels
 * and ads that Launch sets up before each test. The helpers build each widget on a new canvas and
 * wire its fields by hand, and frames must then pass before its state is read. Sketch turns a
 * whole strip into one line of text, so a case can be compared at a glance. Levels start at 3,
 * which the captions show unless a test sets another number.
 */
#include "engine/sound/audio_listener.h"
#include "engine/system/preferences.h"
#include "engine/tween/tweens.h"
#include "menus/level_number_text.h"
#include "menus/level_zoning.h"
#include "menus/progression_panel.h"
#include "menus/rotate_2d.h"
#include "menus/settings_panel.h"
#include "monetization/ads_test.h"

namespace {

using namespace Brendix::UI;

class HudTest : public AdsTest {
protected:
    // Only the two native ads are offered: the settings swap one for the other.
    void SetUp() override { Launch(ChannelWith({"mini_video", "load_msg"})); }

    static ProgressBar& AddBar(SceneObject& parent) {
        Image& image = AddUi<Image>(parent, "Bar");
        // Starts empty, so any progress read later was put there by the code under test.
        image.fillAmount = 0;
        return image.Object().Add<ProgressBar>([&](ProgressBar& bar) { bar.progressImage = image; });
    }

    // Six numbers and blocks go with four bars: a zone has five levels, joined by four bars, and
    // the sixth number is the first level of the next zone. Black and white mark passed and
    // current levels, which is what Sketch looks for.
    LevelZoning& AddStrip() {
        SceneObject& canvas = NewCanvas();
        auto& strip = canvas.Add<LevelZoning>();
        strip._levelSystem = levels;
        strip.setZoningBars = true;
        strip.oldLevelColor = kBlack;
        strip.currentLevelColor = kWhite;
        for (int i = 0; i < 6; ++i) {
            strip.levelTexts.emplace_back(AddUi<RichLabel>(canvas, "Number"));
            strip.levelBlocks.emplace_back(AddUi<Image>(canvas, "Block"));
            if (i < 4) strip.levelBars.emplace_back(AddBar(canvas));
        }
        return strip;
    }

    /// Passed levels are in round brackets and the current one in square ones; a full bar is "=".
    static std::string Sketch(const LevelZoning& strip) {
        std::string sketch;
        for (std::size_t i = 0; i < strip.levelTexts.size(); ++i) {
            const Color color = strip.levelBlocks[i]->color;
            const char* pattern = color == kWhite ? "[{}]" : color == kBlack ? "({})" : "{}";
            sketch += fmt::format(fmt::runtime(pattern), strip.levelTexts[i]->text);
            // The last two blocks have no bar after them and get a space. At level 7 the first
            // block is black and its bar full, giving "(6)=", followed by "[7] ".
            sketch += i < strip.levelBars.size() && strip.levelBars[i]->Progress() == 1 ? "=" : " ";
        }
        return sketch;
    }

    // The new haptic and sound assets hold no state from an earlier panel; what carries over is in
    // the stored preferences.
    static SettingsPanel& AddSettings() {
        return NewCanvas().Add<SettingsPanel>([](SettingsPanel& panel) {
            panel.hapticSystem = CreateAsset<HapticSystem>();
            panel.soundSystem = CreateAsset<Brendix::Sounds::SoundSystem>();
            panel.hapticsOffImage = AddUi(panel, "HapticsOff");
            panel.soundsOffImage = AddUi(panel, "SoundsOff");
            panel.settingsButton = AddUi(panel, "Gear");
            panel.expandPanel = AddUi(panel, "Drawer");
            panel.expandItems = {AddUi(panel, "Item")};
        });
    }
};

TEST_F(HudTest, TheStripShowsTheZoneOfTheCurrentLevel) {
    // Level 5 is the last of its zone and 6 the first of the next, where the strip starts over
    // from 6 with no bar filled.
    const std::pair<int, std::string> cases[] = {{1, "[1] 2 3 4 5 6 "},
                                                 {5, "(1)=(2)=(3)=(4)=[5] 6 "},
                                                 {6, "[6] 7 8 9 10 11 "},
                                                 {7, "(6)=[7] 8 9 10 11 "}};
    for (const auto& [level, sketch] : cases) {
        levels->SetCurrentLevelNumber(level);
        const LevelZoning& strip = AddStrip();
        Run(0.2f);
        EXPECT_EQ(Sketch(strip), sketch);
    }
}

TEST_F(HudTest, AStripThatIsBuiltWronglyIsAnError) {
    // Each strip gets one fault after it is built, and the errors appear in the step that follows.
    // With five levels to a zone it needs 5 + 1 labels and blocks and 5 - 1 bars.
    AddStrip().zoningCount = 0;
    AddStrip().levelBlocks.pop_back();
    AddStrip().levelBars.pop_back();
    Step();

    ExpectError("at least one level");
    ExpectError("6 labels and blocks");
    ExpectError("4 bars");
}

TEST_F(HudTest, CaptionsShowTheLevelAndTheBarFollowsTheRace) {
    SceneObject& canvas = NewCanvas();
    Label& caption = AddUi<Label>(canvas, "Caption");
    caption.Object().Add<LevelNumberText>()._levelSystem = levels;
    auto& next = canvas.Add<ProgressionLevelNumberText>();
    next.levelSystem = levels;
    next.textMesh = AddUi<RichLabel>(canvas, "Next");
    next.offset = 1;
    auto& panel = canvas.Add<ProgressionPanel>();
    panel.levelSystem = levels;
    panel.levelText = AddUi<RichLabel>(canvas, "Level");
    panel.progressBar = AddBar(canvas);
    panel.progressionRatio = 0.6f;

    Step(3);
    // The caption reads "level 3". The offset of 1 makes the next number 4, and the space after it
    // is part of the text.
    EXPECT_THAT((std::array{caption.text, next.textMesh->text, panel.levelText->text}),
                ElementsAre("关卡 3", "4 ", "3"));
    // The bar glides towards the ratio: after three frames it has left 0 but is still short of
    // 0.6.
    EXPECT_THAT(panel.progressBar->Progress(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    Run(2);
    EXPECT_NEAR(panel.progressBar->Progress(), 0.6f, 0.001f);

    Time::SetScale(0);
    // A panel that started a new tween on every paused frame would pile them up, as none can
    // finish while time stands still.
    const int tweensAtPause = Tweens::LiveCount();
    Step(30);
    EXPECT_EQ(Tweens::LiveCount(), tweensAtPause);
    Time::SetScale(1);

    // A disabled panel must stop writing to the bar, or the reset would be overwritten with 0.6.
    panel.SetEnabled(false);
    panel.progressBar->ResetProgress();
    Run(0.25f);
    EXPECT_EQ(panel.progressBar->Progress(), 0);
}

TEST_F(HudTest, TheSpinnerTurnsByTheFrameEvenWithTimeStopped) {
    const SceneObject& spinner = Spawn<Rotate2D>().Object();
    Time::SetScale(0);
    Step(30);
    // Thirty frames take the spinner from right to up, a quarter turn, as 3 degrees a frame would.
    EXPECT_THAT(spinner.Rotation() * kRight, IsNear(kUp));
}

TEST_F(HudTest, TheSettingsUnfoldInPlaceOfTheMiniVideo) {
    ZarnAdsManager::instance->showZarnPushItem();
    SettingsPanel& settings = AddSettings();
    for (const bool open : {false, true, false}) {
        // The first round toggles nothing and checks that the drawer starts folded.
        if (open != settings.isPanelOpen) settings.ToggleSettingsPanel();
        Run(0.5f);
        // The flag serves as a scale: closed flattens the drawer to height 0 and shrinks the item
        // to nothing, open restores both to 1.
        EXPECT_THAT(Named("Drawer").LocalScale(), IsNear(Vec3(1, open, 1)));
        EXPECT_THAT(Named("Item").LocalScale(), IsNear(Vec3(open)));
        EXPECT_THAT(Named("Gear").Rotation() * kUp, IsNear(open ? kUp : kDown));
        EXPECT_EQ(IsShown("load_msg"), open);
        EXPECT_EQ(IsShown("mini_video"), !open);
    }

    settings.PrivacyBtnClick();
    // Both pages are asked for at once; closing the first must leave the second to be seen.
    settings.UserBtnClick();
    EXPECT_TRUE(IsShown("隐私政策 Privacy policy"));
    Tap(kClose);
    EXPECT_TRUE(IsShown("用户协议 User agreement"));
}

TEST_F(HudTest, TheSwitchesShowAndApplyWhatIsStored) {
    // Stored before the panel is built, so that the panel starts from it. Haptics have no entry
    // and count as on.
    Preferences::SetInt("Sounds_Active", 0);
    SettingsPanel& settings = AddSettings();
    EXPECT_TRUE(IsShown("SoundsOff"));
    EXPECT_FALSE(IsShown("HapticsOff"));

    settings.ToggleHaptics();
    EXPECT_TRUE(IsShown("HapticsOff"));
    // The default of 1 makes sure that a 0 was really stored, since a missing entry would read as
    // 1.
    EXPECT_EQ(Preferences::GetInt("Haptics_Active", 1), 0);
    EXPECT_EQ(AudioListener::Volume(), 0);

    settings.ToggleSounds();
    EXPECT_FALSE(IsShown("SoundsOff"));
    EXPECT_EQ(AudioListener::Volume(), 1);
}

}  // namespace
