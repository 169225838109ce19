/*
 * Renders canvases and world text to pictures, saves them, and tests single pixels or the extent
 * of what was drawn. The fixture's camera clears to a flat sky colour, so whatever differs from it
 * counts as drawn. A test adds graphics with Add or Write, calls Shoot, and then reads colours
 * with At in canvas units or measures the picture with InkedArea. Positions count from the middle
 * of the canvas, with y upwards.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/icons.h"
#include "engine/ui/label.h"
#include "engine/ui/rounded_panel.h"
#include "engine/ui/text_3d.h"
#include "engine/ui/ui_line.h"
#include "engine/ui/wedge.h"
#include "support/pictures.h"
#include "support/pointer_helpers.h"

namespace {

constexpr Color kSky = Rgb(0x8fd3ff);
constexpr Color kInk = Rgb(0x25324d);
constexpr Color kOrange = Rgb(0xff8a2b);

/// The box around the pixels that are not sky.
Rect InkedArea(const Texture& picture) {
    Bounds box;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (Distance(picture.Pixel(x, y).ToVec4(), kSky.ToVec4()) < 0.1f) continue;
            box.Include(Vec3(x, y, 0));
            // The far corner of the pixel, so that a single inked pixel gives a box of size 1 and
            // not 0.
            box.Include(Vec3(x + 1, y + 1, 0));
        }
    }
    return {Vec2(box.min), Vec2(box.Size())};
}

class CanvasPictureTest : public PictureTest {
protected:
    CanvasPictureTest() {
        auto& camera = Spawn<Camera>();
        camera.clear = Camera::Clear::Color;
        camera.backgroundColor = kSky;
    }

    template <class T>
    T& Add(Vec2 position, Vec2 size, Color color) {
        T& graphic = AddUi<T>(canvas, "Graphic", UiLayout::Centered(size, position));
        graphic.color = color;
        return graphic;
    }

    template <class T = Label>
    T& Write(Vec2 position, Vec2 size, std::string text, float fontSize, Color color = kInk) {
        T& label = Add<T>(position, size, color);
        label.text = std::move(text);
        label.fontSize = fontSize;
        return label;
    }

    TexturePtr Shoot(const std::string& name) {
        // A frame must pass first, so that changes made since the last picture are laid out and
        // drawn.
        Step();
        return picture = SavePicture("canvas-" + name);
    }

    /// The last picture's colour at a point in canvas units from the middle.
    Color At(float x, float y) const {
        // Needs a picture from Shoot, and the canvas as it was then: after a resize the same point
        // falls on another pixel.
        const IVec2 pixel(canvas.Object().ToWorld({x, y, 0}));
        return picture->Pixel(pixel.x, pixel.y);
    }

    Canvas& canvas = Spawn<Canvas>();
    TexturePtr picture;
};

TEST_F(CanvasPictureTest, PanelsBarsAndWedgesCoverWhatTheyShould) {
    auto& card = Add<RoundedPanel>({0, 600}, {900, 500}, kWhite);
    card.cornerRadius = 80;
    card.shadowColor = kBlack.WithAlpha(0.3f);
    card.shadowOffset = {0, -16};
    card.shadowBlur = 40;
    auto& pill = Add<RoundedPanel>({0, 700}, {500, 150}, Rgb(0xffd23c));
    // Far more than fits: the radius has to be cut to half the height, 75, which gives round ends.
    pill.cornerRadius = 999;
    pill.bottomColor = kOrange;
    pill.outlineWidth = 10;
    pill.outlineColor = kInk;
    for (const auto& [y, fill] : {std::pair(530.0f, 0.5f), std::pair(440.0f, 0.04f)}) {
        Add<RoundedPanel>({0, y}, {700, 60}, kInk);
        Add<RoundedPanel>({0, y}, {684, 44}, kOrange).fillAmount = fill;
    }
    Add<Image>({0, 200}, {800, 60}, kInk).fillAmount = 0.25f;
    for (const float start : {90.0f, 30.0f, -30.0f}) {
        auto& wedge = Add<Wedge>({0, -350}, {800, 800}, start > 60 ? kOrange : kInk);
        wedge.startAngle = start;
        // Starts lie 60 degrees apart and each wedge spans 58, which leaves gaps of 2. Angles
        // count from straight up, growing to the left.
        wedge.endAngle = start - 58;
        wedge.innerRadius = start > 0 ? 0.5f : 0;
    }
    auto& group = Add<RoundedPanel>({0, -650}, {300, 300}, kWhite).Object().Add<CanvasGroup>();
    group.alpha = 0.5f;
    group.Object().SetLocalRotation(Euler(0, 0, 20));
    Shoot("shapes");

    EXPECT_THAT(At(-400, 600), LooksLike(kWhite));
    // Only 4 units inside the card's corner, where the radius of 80 has cut the panel away.
    EXPECT_THAT(At(-446, 846), LooksLike(kSky));
    // Just below the card's bottom edge at 350; the sky's blue is 1, so a lower value shows the
    // shadow.
    EXPECT_LT(At(0, 344).b, 0.85f);
    EXPECT_THAT(At(0, 770), LooksLike(kInk));
    EXPECT_GT(At(0, 750).g, At(0, 650).g + 0.1f);
    // Half of the 684 units are filled from the left, so the orange ends at x = 0 and the dark bar
    // shows beyond it.
    EXPECT_THAT(At(-20, 530), LooksLike(kOrange));
    EXPECT_THAT(At(20, 530), LooksLike(kInk));
    EXPECT_THAT(At(-210, 200), LooksLike(kInk));
    EXPECT_THAT(At(-190, 200), LooksLike(kSky));
    // From the wheel's centre this is (-260, 150): 300 units out at 60 degrees, within the orange
    // wedge from 90 to 32. The next point lies the same way but 103 units out, inside the hole of
    // 0.5 * 400 = 200.
    EXPECT_THAT(At(-260, -200), LooksLike(kOrange));
    EXPECT_THAT(At(-90, -300), LooksLike(kSky));
    EXPECT_THAT(At(0, -650), LooksLike(Lerp(kSky, kWhite, 0.5f)));
}

TEST_F(CanvasPictureTest, LinesHaveRoundEndsAndATranslucentCurveIsEven) {
    const auto draw = [this](std::vector<Vec2> points, Color color) {
        auto& line = Add<UiLine>({}, {}, color);
        line.points = std::move(points);
        line.thickness = 36;
    };
    std::vector<Vec2> arc;
    std::vector<Vec2> shaky;
    for (int degrees = 0; degrees <= 300; ++degrees) {
        const Vec2 direction = OnCircle(static_cast<float>(degrees));
        arc.push_back(Vec2(0, 500) + direction * 300.0f);
        // Rounding to even units makes the spiral jagged, and neighbouring points can coincide
        // near its start.
        shaky.push_back(glm::round(direction * (40 + static_cast<float>(degrees) / 4)) * 2.0f);
    }
    draw(arc, kWhite.WithAlpha(0.5f));
    draw(shaky, kInk);
    // Has a sharp peak, a point given twice and a stretch that doubles back on itself, any of
    // which could upset the joints.
    draw({{-400, -700}, {-300, -400}, {-200, -700}, {0, -700}, {0, -700}, {-100, -700}, {300, -500}},
         kOrange);
    draw({{400, -800}}, kInk);
    Shoot("lines");

    // Where pieces of the curve overlapped, white would be blended twice and look brighter than
    // this even half.
    for (const Vec2 point : arc) ASSERT_THAT(At(point.x, point.y), LooksLike(Lerp(kSky, kWhite, 0.5f)));
    // The line reaches 18 units from its points. 12 above the peak is inside and 24 is not,
    // whereas a pointed joint would rise about 57.
    EXPECT_THAT(At(-300, -388), LooksLike(kOrange));
    EXPECT_THAT(At(-300, -376), LooksLike(kSky));
    EXPECT_THAT(At(412, -800), LooksLike(kInk));
    // (17, 17) from the single point is 24 units away: outside a round dot of radius 18, but
    // inside a square one.
    EXPECT_THAT(At(417, -783), LooksLike(kSky));
}

TEST_F(CanvasPictureTest, EveryScriptIsCentredInItsRectangleAtAnySizeOfScreen) {
    auto& label = Write({}, {600, 300}, "", 200);
    for (const IVec2 pixels : {IVec2(540, 960), IVec2(700, 300)}) {
        Screen::Resize(pixels);
        for (const char* text : {"HOH", "关卡", Icon::kSettings}) {
            label.text = text;
            const Rect ink = InkedArea(*Shoot("centred"));
            // The letter size in pixels: 200 * 0.5 = 100 on the first screen, which allows 4
            // pixels off centre and a height of 66 to 98.
            const float em = label.fontSize * canvas.ScaleFactor();
            EXPECT_THAT(ink.Center(), IsNear(Screen::Size() / 2.0f, 1 + em * 0.03f)) << text;
            EXPECT_NEAR(ink.size.y, em * 0.82f, em * 0.16f) << text;
        }
    }
}

TEST_F(CanvasPictureTest, LabelsTakeTagsOutlinesAndShadows) {
    auto& title = Write({0, 750}, {900, 200}, "关卡 12 Level", 130, kWhite);
    title.outlineWidth = 10;
    title.outlineColor = kInk;
    title.shadowColor = kInk.WithAlpha(0.4f);
    title.shadowOffset = {0, -10};
    Write({0, 560}, {900, 120}, fmt::format("{} 下一关 Next {}", Icon::kPlay, Icon::kTrophy), 72);
    Write<RichLabel>({0, 350}, {900, 240}, "<color=#ff8a2b>一</color>\n<size=50%>Just a joyful jump</size>",
                     120);
    auto& paragraph =
        Write({0, 50}, {700, 300}, "Draw a wheel, and it rolls. 画一个轮子，马上出发！Typography fjord", 44);
    paragraph.wrap = true;
    paragraph.alignment = Anchor::kTopLeft;
    Write({0, -150}, {900, 60}, "隐私政策 Privacy policy 用户协议 0123456789", 28);
    Write({0, -300}, {400, 100}, "Far too long for its box", 90);
    Shoot("labels");

    std::vector<Color> column;
    // Searches a whole column, since the exact height of the thin stroke depends on the font.
    for (int y = 350; y < 470; y += 2) column.push_back(At(0, static_cast<float>(y)));
    EXPECT_THAT(column, testing::Contains(LooksLike(kOrange)));
    column.clear();
    for (int y = 650; y < 850; y += 2) column.push_back(At(-330, static_cast<float>(y)));
    EXPECT_THAT(column, testing::IsSupersetOf({LooksLike(kWhite), LooksLike(kInk)}));
}

TEST_F(CanvasPictureTest, APressedButtonLooksSmallerWithoutMovingItsObject) {
    auto& button = Add<RoundedPanel>({}, {400, 200}, kInk).Object().Add<Button>();
    Drag({Screen::Size() / 2.0f});
    // At half scale the button is 200 by 100 pixels, and pressed it shrinks to 94 percent. Drag
    // leaves the finger down, so the press still holds when the picture is taken.
    EXPECT_THAT(InkedArea(*Shoot("pressed")).size, IsNear(Vec2(188, 94), 1.5f));
    EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
}

TEST_F(CanvasPictureTest, WorldTextFacesTheCameraAndFollowsItsText) {
    auto& sign = Spawn<Text3D>();
    sign.Object().SetPosition({0, 0, 8});
    sign.outlineWidth = 0.06f;
    sign.outlineColor = kInk;
    sign.text = "x2";
    const Rect narrow = InkedArea(*Shoot("world-text"));
    sign.text = "x25 终点";
    // The same object with a new text, so a mesh kept from the first picture would fail the width
    // check.
    const Rect wide = InkedArea(*Shoot("world-text"));

    EXPECT_GT(wide.size.x, 2 * narrow.size.x);
    EXPECT_THAT(wide.Center(), IsNear(Screen::Size() / 2.0f, 5));
}

}  // namespace
