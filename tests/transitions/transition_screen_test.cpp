/*
 * Steps an overlay through transitions without looking at pictures: the tests read the material's
 * progress, the events logged in `heard`, and weak pointers to what the overlay made. An effect
 * runs in two halves, and the second waits for EndTransition or for an end delay. Progress tells
 * the effects apart: a fade holds at 1 and ends at 0, while wind and ripple hold at 0 and end at
 * 1.
 */
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/pointer_helpers.h"
#include "transitions/fade_transition.h"
#include "transitions/mask_transition.h"
#include "transitions/ripple_transition.h"
#include "transitions/scene_switcher.h"
#include "transitions/transition_screen.h"
#include "transitions/transition_shaders.h"
#include "transitions/wind_transition.h"

namespace ScreenTransitions {
namespace {

class TransitionScreenTest : public EngineTest {
protected:
    TransitionScreenTest() {
        // A sixteenth is exact in binary, so the times below are whole numbers of frames without
        // rounding: 0.75 s is 12.
        frameSeconds = 1.0f / 16;
        // The labels say when the events are heard: OnTransitionEnded early in the first half,
        // with the fade only at 0.25, and OnTransitionStarted after the second half is over.
        Record(screen.OnTransitionEnded, "in place");
        Record(screen.OnTransitionStarted, "finished");
    }

    float Progress() const { return screen.Material().GetFloat("_Progress"); }
    bool Finishes() {
        return RunUntil([this] { return !screen.IsAnimating(); });
    }

    TransitionScreen& screen = Spawn<TransitionScreen>();
    FadeTransition& fade = CreateAsset<FadeTransition>();
    WindTransition& wind = CreateAsset<WindTransition>();
};

TEST_F(TransitionScreenTest, AFadeRisesHoldsUntilTheEndSignalFallsAndReleasesWhatItMade) {
    // This listener changes the camera's clear mode as the overlay gets into place. The later
    // check for Nothing demands that the overlay has the last word.
    screen.OnTransitionEnded.Add(*this,
                                 [this] { screen.Object().Get<Camera>().clear = Camera::Clear::Color; });
    // An end signal with no transition under way must not be kept for the next one: the fade below
    // still holds at 1.
    screen.EndTransition();
    screen.StartTransition(fade);
    EXPECT_THAT(heard, IsEmpty());
    Run(0.75f);
    EXPECT_THAT(heard, ElementsAre("in place"));
    EXPECT_EQ(screen.Object().Get<Camera>().clear, Camera::Clear::Nothing);
    EXPECT_FLOAT_EQ(Progress(), 0.25f);
    const std::weak_ptr<Texture> screenshot = screen.Material().mainTexture;
    const std::weak_ptr<Mesh> quad = screen.Object().Get<MeshFilter>().SharedMesh();

    // A start during a running transition must not replace it. Progress goes on to 1, where a fade
    // holds, and wind would hold at 0.
    screen.StartTransition(wind);
    Run(5);
    EXPECT_EQ(Progress(), 1);
    EXPECT_TRUE(screenshot.expired());
    const std::weak_ptr<Texture> transparent = screen.Material().mainTexture;
    EXPECT_EQ(transparent.lock()->Pixel(0, 0), kTransparent);

    screen.EndTransition();
    // The fall mirrors the rise: this frame and 0.75 s bring progress from 1 to 0.75, as 0.75 s
    // brought it from 0 to 0.25.
    Step();
    Run(0.75f);
    EXPECT_FLOAT_EQ(Progress(), 0.75f);
    ASSERT_TRUE(Finishes());
    EXPECT_EQ(Progress(), 0);
    EXPECT_THAT(heard, ElementsAre("in place", "finished"));
    EXPECT_TRUE(transparent.expired() && quad.expired());
    EXPECT_THAT(Camera::Running(), IsEmpty());
}

TEST_F(TransitionScreenTest, WindAndRippleHoldTheWholePictureWhateverCameBefore) {
    // Wind comes first and again after ripple, so the 1 that the previous run left in the progress
    // has to be reset to 0.
    for (TransitionEffect* effect :
         std::initializer_list<TransitionEffect*>{&wind, &CreateAsset<RippleTransition>(), &wind}) {
        screen.StartTransition(*effect);
        Run(2);
        EXPECT_EQ(Progress(), 0);

        screen.EndTransition();
        Run(0.5f);
        // A second signal during the second half must neither disturb it nor release the next
        // transition early.
        screen.EndTransition();
        ASSERT_TRUE(Finishes());
        EXPECT_EQ(Progress(), 1);
    }
}

TEST_F(TransitionScreenTest, UnscaledTicksRunInAPauseButTheEndDelayDoesNot) {
    screen.useUnscaledDeltaTime = true;
    Time::SetScale(0);
    screen.StartTransition(fade);
    // The fade is already running, so this call only adds an end after 0.5 s. That delay follows
    // the scaled clock: it stands still in the pause, and once the scale is 1 the fade finishes
    // without an EndTransition.
    screen.StartTransition(wind, true, 0.5f);
    Run(5);
    EXPECT_EQ(Progress(), 1);

    Time::SetScale(1);
    EXPECT_TRUE(Finishes());
}

class BrokenEffect final : public TransitionEffect {
public:
    Routine AnimateOnLoadingStarted(TransitionScreen&) override {
        // Puts the failure a frame later, so that it strikes while the routine is being resumed
        // and not inside StartTransition.
        co_await NextFrame();
        Fail("broken effect");
    }
    Routine AnimateOnLoadingEnded(TransitionScreen&) override { co_return; }
};

TEST_F(TransitionScreenTest, ATransitionThatFailsOrIsCutShortLetsTheNextOneRun) {
    screen.StartTransition(CreateAsset<BrokenEffect>());
    ASSERT_TRUE(Finishes());
    ExpectError("broken effect");

    screen.StartTransition(wind);
    Step(3);
    // Cuts the wind off in its first half. The object is not switched on again here, so the next
    // start has to cope with that.
    screen.Object().SetActive(false);

    heard.clear();
    screen.StartTransition(fade);
    // Unlike a signal before any start, one that comes during the first half is remembered, and
    // the fade finishes without another.
    screen.EndTransition();
    ASSERT_TRUE(Finishes());
    EXPECT_THAT(heard, ElementsAre("in place", "finished"));
}

TEST_F(TransitionScreenTest, TheHarnessOpensTheSecondSceneAndItsButtonStartsTheOneOverlay) {
    Scenes::Register("Harness", [this](Scene& scene) {
        scene.AddObject("Switcher").Add<SceneSwitcher>().transitionEffect = fade;
    });
    Scenes::Register("Second",
                     [](Scene& scene) { scene.AddObject("Spare overlay").Add<TransitionScreen>(); });
    Scenes::LoadAsync(0);
    Step(2);
    EXPECT_EQ(Scenes::Active().Name(), "Second");
    // The second scene brings an overlay of its own, but only the fixture's may be left, and it
    // has to outlive the change of scene.
    EXPECT_THAT(Scenes::FindAll<TransitionScreen>(), ElementsAre(Ref(screen)));

    Click(*Scenes::FindFirst<Button>());
    Run(5);
    EXPECT_THAT(heard, ElementsAre("in place"));
    EXPECT_EQ(Progress(), 1);
}

TEST_F(TransitionScreenTest, AMaskAnimatesItsOwnCopyOfTheMaterial) {
    const MaterialPtr shared = Material::Create(Shaders::MaskedImage(), Blend::Transparent);
    auto& image = AddUi<Image>(Spawn<Canvas>(), "Cover");
    image.material = shared;
    auto& mask = image.Object().Add<MaskTransition>([&](MaskTransition& m) {
        m.image = image;
        m.insideToOutsideEase = Ease::Linear;
        m.insideToOutsideDuration = 1;
    });

    mask.AnimateOutsideToInside();
    Run(0.25f);
    EXPECT_FLOAT_EQ(image.material->GetFloat("_Progress"), 0.75f);
    Run(0.25f);
    // The new direction starts over at 0: half of a linear 1 s run gives 0.5. The animation that
    // it interrupts must stop writing the same value.
    mask.AnimateInsideToOutside();
    Run(0.5f);
    EXPECT_FLOAT_EQ(image.material->GetFloat("_Progress"), 0.5f);
    EXPECT_EQ(shared->GetFloat("_Progress"), 0);
}

}  // namespace
}  // namespace ScreenTransitions
