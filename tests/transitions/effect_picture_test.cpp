/*
 * Renders a small world under a banner, runs transition effects over it, and checks sampled
 * colours and the share of changed pixels. The fixture's constructor pictures the old screen,
 * Begin starts an effect and puts the new screen in behind it, and After lets time pass before the
 * next picture. The name that Begin sets prefixes the picture names, so it has to be set before
 * After is called. ExpectCleanEnd needs the end signal to have been given, since the effects hold
 * until then.
 */
#include "engine/core/screen.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/pictures.h"
#include "transitions/blur_transition.h"
#include "transitions/fade_transition.h"
#include "transitions/image_mask_transition.h"
#include "transitions/mask_transition.h"
#include "transitions/ripple_transition.h"
#include "transitions/transition_screen.h"
#include "transitions/transition_shaders.h"
#include "transitions/wind_transition.h"

namespace ScreenTransitions {
namespace {

constexpr Color kOldBanner = Rgb(0xff8a2b);
constexpr Color kNewScreen = Rgb(0x2f9e6a);
constexpr Color kCurtain = Rgb(0x25324d);

/// The colour at a fraction of the picture's width and height.
Color At(const TexturePtr& picture, Vec2 place) {
    // Heights count from the bottom, so {0.02, 0.98} lies in the top left corner, inside the
    // banner, which covers the upper 15 % of the screen.
    const IVec2 pixel(place * Vec2(picture->Size()));
    return picture->Pixel(pixel.x, pixel.y);
}

/// The share of the pixels in which two pictures of one size differ.
float Difference(const TexturePtr& a, const TexturePtr& b) {
    // Looks at every third pixel of every third row, about a ninth of the picture. A pixel counts
    // once its RGBA distance passes 0.02, which leaves slight rounding out. The size comes from
    // `a`, so `b` must be at least as large.
    float different = 0;
    float all = 0;
    for (int y = 0; y < a->Height(); y += 3) {
        for (int x = 0; x < a->Width(); x += 3, ++all) {
            if (Distance(a->Pixel(x, y).ToVec4(), b->Pixel(x, y).ToVec4()) > 0.02f) ++different;
        }
    }
    return different / all;
}

TexturePtr FlowerMask() {
    auto mask = std::make_shared<Texture>(IVec2(256), kTransparent, Texture::Format::Alpha);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const Vec2 point = Vec2(x, y) - 127.5f;
            // The rim swings five times around the centre between radius 76 and 124, so it stays
            // inside the 127.5 to the edge. Alpha falls from 1 to 0 over the last pixel before the
            // rim: at angle 0 the rim is 100, and a distance of 99.5 gives 0.5.
            const float rim = 100 + 24 * std::sin(5 * std::atan2(point.y, point.x));
            mask->SetPixel(x, y, kWhite.WithAlpha(Clamp01(rim - Length(point))));
        }
    }
    return mask;
}

/// The old screen is a small world under a banner; the new one is a plain colour.
class EffectPictureTest : public PictureTest {
protected:
    EffectPictureTest() {
        Spawn<Camera>().Object().SetPose({4, 4, -6}, Euler(22, -25, 0));
        MeshBuilder world;
        world.Paint(Rgb(0xf7e8c0)).Box({0, -1, 10}, {5, 2, 40});
        for (const float z : {0.0f, 3.0f, 6.0f, 9.0f}) world.Paint(Rgb(0xe8506a)).Ball({0, 0.8f, z}, 0.8f);
        AddMesh(SceneObject::Create("World"), world.Build());

        auto& banner = AddUi<Image>(canvas, "Banner", UiLayout::Stretch({0, 0.85f}, {1, 1}));
        banner.color = kOldBanner;
        auto& caption = AddUi<Label>(banner, "Caption");
        caption.text = "关卡 1";
        caption.fontSize = 140;
        Step();
        oldScreen = SavePicture("transition-before");
    }

    template <class Effect>
    static Effect& Make(Shader shader) {
        auto& effect = CreateAsset<Effect>();
        effect.customShader = std::move(shader);
        effect.duration = 1;
        return effect;
    }

    Image& ShowNewScreen() {
        auto& cover = AddUi<Image>(canvas, "New screen");
        cover.color = kNewScreen;
        return cover;
    }

    /// Starts the effect, changes the screen behind it, and expects that the change does not show.
    void Begin(TransitionEffect& effect, const std::string& effectName) {
        name = "transition-" + effectName;
        screen.StartTransition(effect);
        // This frame passes while the old screen still stands alone, so that is what the effect
        // has to hold. The new one comes only afterwards, and fewer than 0.2 % of the sampled
        // pixels may change.
        Step();
        ShowNewScreen();
        Step();
        EXPECT_LT(Difference(SavePicture(name + "-1-start"), oldScreen), 0.002f);
    }

    TexturePtr After(float seconds, const std::string& stage) {
        Run(seconds);
        return SavePicture(name + "-" + stage);
    }

    /// Expects that the second half leaves nothing but the new screen, even before the overlay goes.
    void ExpectCleanEnd(float lastProgress) {
        // The wait ends at an exact value: 0 for effects whose progress falls back in the second
        // half, 1 for those whose progress rises. The overlay must still be animating then, so the
        // picture shows the shader's own last state and not the bare screen.
        ASSERT_TRUE(RunUntil([&] { return screen.Material().GetFloat("_Progress") == lastProgress; }));
        ASSERT_TRUE(screen.IsAnimating());
        EXPECT_EQ(Difference(After(0, "4-end"), std::make_shared<Texture>(Screen::Pixels(), kNewScreen)), 0);
    }

    Canvas& canvas = Spawn<Canvas>();
    TransitionScreen& screen = Spawn<TransitionScreen>();
    TexturePtr oldScreen;
    std::string name;
};

TEST_F(EffectPictureTest, BlurSmearsEdgesAndThenGoesAtOnce) {
    Begin(Make<BlurTransition>(Shaders::Blur()), "blur");
    const float halfway = Difference(After(0.6f, "2-middle"), oldScreen);
    // By now 1.6 s have passed, more than the duration of 1, so the blur has reached its full
    // strength. The corner keeps its colour because its surroundings are banner too.
    const TexturePtr blurred = After(1, "3-late");
    EXPECT_GT(Difference(blurred, oldScreen), 1.5f * halfway);
    EXPECT_THAT(At(blurred, {0.02f, 0.98f}), LooksLike(kOldBanner));

    screen.EndTransition();
    EXPECT_THAT(At(After(0.1f, "4-end"), {0.02f, 0.98f}), LooksLike(kNewScreen));
}

TEST_F(EffectPictureTest, FadePassesThroughItsColourWithoutDarkening) {
    auto& fade = Make<FadeTransition>(Shaders::Fade());
    fade.fadeToColor = kWhite;
    Begin(fade, "fade");
    // The expected colour is an even mix of banner and white, which a fade that dipped towards
    // black on the way would miss.
    EXPECT_THAT(At(After(0.68f, "2-middle"), {0.02f, 0.98f}),
                LooksLike(Lerp(kOldBanner, kWhite, 0.5f), 0.04f));
    // Takes the time past the duration of 1 s, so that the fall starts from full white.
    Run(1);
    screen.EndTransition();
    EXPECT_THAT(At(After(0.72f, "3-late"), {0.02f, 0.98f}), LooksLike(Lerp(kNewScreen, kWhite, 0.5f), 0.04f));
    ExpectCleanEnd(0);
}

TEST_F(EffectPictureTest, ImageMaskClosesOnTheOldScreenAndOpensOnTheNew) {
    auto& mask = Make<ImageMaskTransition>(Shaders::ImageMask());
    mask.maskTexture = FlowerMask();
    mask.backgroundColor = kCurtain;
    Begin(mask, "image-mask");
    // The mask shuts from the rim inwards: the curtain already covers the corner while the middle
    // still shows the old screen.
    const TexturePtr closing = After(0.68f, "2-middle");
    EXPECT_THAT(At(closing, {0.02f, 0.98f}), LooksLike(kCurtain));
    EXPECT_THAT(At(closing, Anchor::kCenter), LooksLike(At(oldScreen, Anchor::kCenter)));
    Run(1);
    screen.EndTransition();
    const TexturePtr opening = After(0.7f, "3-late");
    EXPECT_THAT(At(opening, {0.02f, 0.98f}), LooksLike(kCurtain));
    EXPECT_THAT(At(opening, Anchor::kCenter), LooksLike(kNewScreen));
    ExpectCleanEnd(0);
}

TEST_F(EffectPictureTest, RippleOpensFromTheMiddle) {
    Begin(Make<RippleTransition>(Shaders::Ripple()), "ripple");
    // Ripple and wind stand still on the old picture until the end signal, so it is given at once
    // and the animation to be checked lies in the second half.
    screen.EndTransition();
    const TexturePtr middle = After(0.5f, "2-middle");
    EXPECT_THAT(At(middle, Anchor::kCenter), LooksLike(kNewScreen));
    EXPECT_THAT(At(middle, {0.02f, 0.98f}), LooksLike(kOldBanner));
    After(0.25f, "3-late");
    ExpectCleanEnd(1);
}

TEST_F(EffectPictureTest, WindClearsTheRightSideFirst) {
    auto& wind = Make<WindTransition>(Shaders::Wind());
    wind.windVerticalSegments = 28;
    Begin(wind, "wind");
    screen.EndTransition();
    const TexturePtr middle = After(0.55f, "2-middle");
    EXPECT_THAT(At(middle, {0.98f, 0.02f}), LooksLike(kNewScreen));
    EXPECT_THAT(At(middle, {0.02f, 0.98f}), LooksLike(kOldBanner));
    After(0.15f, "3-late");
    ExpectCleanEnd(1);
}

TEST_F(EffectPictureTest, ThePictureKeepsFillingAWindowThatIsResized) {
    Begin(Make<WindTransition>(Shaders::Wind()), "resized");
    // A wide window and a tall one, 3:1 and 1:4. Without an end signal the wind still holds the
    // old picture, whose corners must land in the corners of either shape.
    for (const IVec2 pixels : {IVec2(900, 300), IVec2(200, 800)}) {
        Screen::Resize(pixels);
        const TexturePtr picture = After(frameSeconds, std::to_string(pixels.x));
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            EXPECT_THAT(At(picture, corner), LooksLike(At(oldScreen, corner)));
        }
    }
    screen.EndTransition();
    ExpectCleanEnd(1);
}

TEST_F(EffectPictureTest, AMaskedImageClosesInFromItsRim) {
    name = "transition-masked-image";
    Image& image = ShowNewScreen();
    image.material = Material::Create(Shaders::MaskedImage(), Blend::Transparent);
    auto& mask = image.Object().Add<MaskTransition>([&](MaskTransition& m) { m.image = image; });
    // The new screen's image is already in place, yet no pixel may differ: until its first
    // animation the mask keeps the image unseen.
    EXPECT_EQ(Difference(After(frameSeconds, "1-start"), oldScreen), 0);

    mask.AnimateOutsideToInside();
    const TexturePtr middle = After(0.2f, "2-middle");
    EXPECT_THAT(At(middle, {0.02f, 0.98f}), LooksLike(kNewScreen));
    EXPECT_THAT(At(middle, Anchor::kCenter), LooksLike(At(oldScreen, Anchor::kCenter)));
    EXPECT_THAT(At(After(0.5f, "4-end"), Anchor::kCenter), LooksLike(kNewScreen));
}

}  // namespace
}  // namespace ScreenTransitions
