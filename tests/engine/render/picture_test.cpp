/*
 * Draws small scenes and checks the colours of single pixels. DrawingTest sets up a flat view in
 * which one world unit is 10 pixels and the origin lies at pixel (50, 50), so expected places can
 * be worked out by hand. Cards serve as the usual surface, and ColorAt turns a world point into a
 * pixel of a freshly captured picture. Each capture draws the scene as it stands, so edits made
 * between two captures must show in the second, and the drawing statistics are read after one.
 */
#include <set>

#include "engine/core/screen.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "support/pictures.h"
#include "toy_world.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// A 100 x 100 screen that shows x and y from -5 to 5 on black, as seen from z = -10.
class DrawingTest : public PictureTest {
protected:
    DrawingTest() {
        Screen::Resize({100, 100});
        camera.orthographic = true;
        camera.clear = Camera::Clear::Color;
        camera.Object().SetPosition({0, 0, -10});
    }

    /// A square that faces the camera.
    static MeshRenderer& Card(Vec3 position, MaterialPtr material, float side = 2) {
        // The corners start at the lower left and go clockwise as the camera sees them. The
        // texture coordinates follow the same order, so (0, 0) is the lower left.
        const MeshPtr mesh = MeshBuilder().Face({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}).Build();
        mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        SceneObject& object = SceneObject::Create("Card");
        object.SetPosition(position);
        // The mesh is 2 wide, so half the side is the scale that gives the wanted size.
        object.SetLocalScale(Vec3(side / 2));
        return AddMesh(object, mesh, std::move(material));
    }

    Color ColorAt(Vec3 worldPoint) const {
        const IVec2 pixel = camera.WorldToScreenPoint(worldPoint);
        // Draws the whole picture for each call, so no earlier state of the scene can be read by
        // mistake.
        return Graphics::CaptureScreen()->Pixel(pixel.x, pixel.y);
    }

    Camera& camera = Spawn<Camera>();
};

TEST_F(PictureTest, DrawsAToyWorldWhoseLiquidsMoveInAnyShapeOfScreen) {
    BuildToyWorld();
    const auto pixelsAt = [](Vec3 point) {
        const IVec2 pixel = Camera::Main()->WorldToScreenPoint(point);
        const TexturePtr picture = Graphics::CaptureScreen();
        // Two pixels, because one alone might happen to keep its colour while the liquid moves.
        return std::array{picture->Pixel(pixel.x, pixel.y), picture->Pixel(pixel.x, pixel.y - 5)};
    };
    // The first point is on the side wall of the lava slab, the second on the top of the water.
    for (const Vec3& liquid : {Vec3(3.5f, -2, 4), Vec3(2, -0.2f, 11.5f)}) {
        const auto before = pixelsAt(liquid);
        Run(1);
        EXPECT_NE(pixelsAt(liquid), before);
    }

    const TexturePtr picture = SavePicture("toy-world");
    EXPECT_THAT(picture->Pixel(270, 959), LooksLike(Lighting().skyTop, 0.4f));
    EXPECT_THAT(picture->Pixel(5, 725), LooksLike(Lighting().skyHorizon));
    // A wide, a tiny and a narrow screen; the size of one pixel is the smallest that can be drawn.
    for (const IVec2& size : {IVec2(960, 300), IVec2(1, 1), IVec2(33, 701)}) {
        Screen::Resize(size);
        EXPECT_EQ(Graphics::CaptureScreen()->Size(), size);
    }
}

TEST_F(DrawingTest, NearerSurfacesHideOrTintThoseBehind) {
    // The cards are added from front to back, so drawing them in this order would blend wrongly:
    // see-through ones have to be drawn after those behind them.
    Card({0, 0, -2}, Material::Unlit(kGreen.WithAlpha(0.5f)), 1);
    Card({0, 0, -1}, Material::Unlit(kWhite.WithAlpha(0.5f)), 1);
    Card({0, 0, 0}, Material::Unlit(kRed));
    Card({0, 0, 1}, Material::Unlit(kBlue), 8);
    Card({3, 0, 0}, Material::Create(Shader::Unlit(), Blend::Additive, kRed));

    // Red under half white is (1, 0.5, 0.5), and half green over that is (0.5, 0.75, 0.25).
    EXPECT_THAT(ColorAt({0, 0, 0}), LooksLike({0.5f, 0.75f, 0.25f}));
    // The tinted cards end at x = 0.5 and the red one at 1, so here red is bare. Farther out, only
    // the blue card is left.
    EXPECT_THAT(ColorAt({0.8f, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({-3, 0, 0}), LooksLike(kBlue));
    // Adding red to the blue behind it keeps both.
    EXPECT_THAT(ColorAt({3, 0, 0}), LooksLike({1, 0, 1}));
}

TEST_F(DrawingTest, SkipsWhatIsTurnedAwaySwitchedOffMaskedOrOutOfView) {
    const MaterialPtr white = Material::Unlit();
    camera.cullingMask = {0};
    Card({}, white).Object().SetRotation(Euler(0, 180, 0));
    Card({}, white).SetEnabled(false);
    Card({}, white).Object().SetActive(false);
    Card({}, white).Object().SetLayer(4);
    Card({}, white).Object().DestroyImmediately();
    Card({}, nullptr);
    // This card begins at x = 6, beyond the view's edge at 5.
    Card({7, 0, 0}, white);
    // A negative scale reverses the order in which the corners run on screen, so the test for
    // faces turned away has to be reversed with it.
    Card({3, 3, 0}, white).Object().SetLocalScale({-1, 1, 1});

    EXPECT_THAT(ColorAt({}), LooksLike(kBlack));
    EXPECT_THAT(ColorAt({3, 3, 0}), LooksLike(kWhite)) << "a mirror image still faces the camera";
    EXPECT_EQ(Graphics::Stats().drawCalls, 4)
        << "the two cards, and the world's picture to the screen: copied, then smoothed where it steps";
}

TEST_F(DrawingTest, EdgesAreSmooth) {
    // A slanting edge crosses each column at another height, so the pixels that it cuts are grey, of
    // many shades. The card's inside and the black around it stay as they are.
    Card({}, Material::Unlit(), 6).Object().SetRotation(Euler(0, 0, 8));
    const TexturePtr picture = Graphics::CaptureScreen();
    int columnsCut = 0;
    std::set<int> shades;
    // The top edge crosses these columns at about row 80 and climbs some 5 to 6 rows between them,
    // well inside the rows searched below.
    for (int x = 30; x < 70; ++x) {
        bool cut = false;
        for (int y = 65; y < 95; ++y) {
            const float shade = picture->Pixel(x, y).g;
            if (shade < 0.1f || shade > 0.9f) continue;
            cut = true;
            // Sorts shades into classes 0.05 wide, so nearly equal greys count once.
            shades.insert(static_cast<int>(shade * 20));
        }
        columnsCut += cut ? 1 : 0;
    }
    EXPECT_GE(columnsCut, 30);
    EXPECT_GE(shades.size(), 6);
    EXPECT_THAT(picture->Pixel(50, 50), LooksLike(kWhite));
    EXPECT_THAT(picture->Pixel(50, 97), LooksLike(kBlack));
}

TEST_F(DrawingTest, EachSubmeshHasItsMaterialAndEditsShow) {
    MeshRenderer& card = Card({}, nullptr, 8);
    Mesh& mesh = *card.Object().Get<MeshFilter>().SharedMesh();
    // Splits the square along its diagonal: submesh 0 is the upper left half and submesh 1 the
    // lower right.
    mesh.SetTriangles({0, 1, 2}, 0);
    mesh.SetTriangles({0, 2, 3}, 1);
    const auto texture = std::make_shared<Texture>(IVec2(1, 2), kGreen);
    card.SetSharedMaterials({Material::Unlit(kRed), Material::Unlit(kWhite, texture)});
    EXPECT_THAT(ColorAt({-3, 3, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({3, -3, 0}), LooksLike(kGreen));

    // Both the texture and the mesh have been drawn already, so what the driver holds of them must
    // be renewed.
    texture->SetPixel(0, 0, kBlue);
    mesh.SetTriangles({}, 0);
    EXPECT_THAT(ColorAt({-3, 3, 0}), LooksLike(kBlack));
    EXPECT_THAT(ColorAt({3, -3, 0}), LooksLike(kBlue));
    // At y = 3 the texture coordinate is 7 / 8, in the upper pixel, which was not edited. At y =
    // -3 it is 1 / 8, in the blue one.
    EXPECT_THAT(ColorAt({3.8f, 3, 0}), LooksLike(kGreen));
}

TEST_F(DrawingTest, PropertiesDoNotLeakBetweenMaterialsOfOneShader) {
    const MaterialPtr glowing = Material::Lit(kBlack);
    glowing->SetColor("_Emission", kRed);
    Card({0, 0, -1}, glowing);
    // This material never sets an emission. With the same shader as the glowing card it must get
    // the default, not the value last used.
    Card({3, 0, 0}, Material::Lit(kBlack));
    EXPECT_THAT(ColorAt({0, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({3, 0, 0}), LooksLike(kBlack));
}

TEST_F(DrawingTest, ShadowsFallAwayFromTheSunOnWhatIsBelowAndFogHidesTheDistance) {
    camera.orthographic = false;
    camera.Object().SetPose({0, 6, -12}, LookRotation({0, -1, 2}));
    Lighting& lighting = Spawn<Atmosphere>().lighting;
    // The sun stands to the right at 45 degrees, so a shadow moves left by as much as its caster
    // is high: the box centred at height 2 darkens the ground around x = -2.
    lighting.toSun = {1, 1, 0};
    const auto box = [](Vec3 center, Vec3 size) -> MeshRenderer& {
        return AddMesh(SceneObject::Create("Box"), MeshBuilder().Box(center, size).Build(),
                       Material::Lit(kWhite.Shaded(0.8f)));
    };
    MeshRenderer& ground = box({0, -1, 0}, {400, 2, 400});
    box({0, 2, 0}, Vec3(1.5f)).castsShadows = true;
    // The pillar's top is at (2, 4, 0), on the line from the box towards the sun, where a shadow
    // cast the wrong way would show.
    box({2, 2, 0}, {1, 4, 1});

    const Color sunny = ColorAt({-5, 0, 0});
    EXPECT_LT(ColorAt({-2, 0, 0}).g, sunny.g - 0.1f);
    EXPECT_THAT(ColorAt({2, 4, 0}), LooksLike(sunny)) << "the pillar's top is between the sun and the caster";
    // So far off, the fog has covered the ground completely with the colour of the horizon.
    EXPECT_THAT(ColorAt({-40, 0, 150}), LooksLike(lighting.skyHorizon));
    ground.receivesShadows = false;
    EXPECT_THAT(ColorAt({-2, 0, 0}), LooksLike(sunny));
}

TEST_F(DrawingTest, ALineRunsThroughItsPointsAtItsWidth) {
    auto& line = Spawn<LineRenderer>();
    line.positions = {{-4, 2, 0}, {0, 2, 0}, {4, 2, 0}};
    line.width = 1;
    line.color = kGreen;
    // A line of width 1 around y = 2 covers 1.5 to 2.5, so 2.3 is inside and 2.7 outside.
    EXPECT_THAT(ColorAt({3, 2.3f, 0}), LooksLike(kGreen));
    EXPECT_THAT(ColorAt({3, 2.7f, 0}), LooksLike(kBlack));
}

TEST_F(DrawingTest, TheOverlayCoversTheWorldAndAFarTopmostCameraCoversBoth) {
    Card({}, Material::Unlit(kRed), 10);
    Graphics::OnPaintOverlay().Add(*this, [](OverlayPainter& painter) {
        const auto corner = [](float x, float y, Color color = kGreen) {
            return OverlayVertex{{x, y}, {}, color};
        };
        // The edge at 70.5 covers half of pixel column 70, which should therefore mix green and
        // red equally.
        painter.Polygon(std::array{corner(0, 0), corner(70.5f, 0), corner(70.5f, 100), corner(0, 100)});
        const Color glass = kBlue.WithAlpha(0.5f);
        painter.Polygon(std::array{corner(80, 0, glass), corner(100, 0, glass), corner(100, 100, glass),
                                   corner(80, 100, glass)});
    });
    SceneObject& far = Card(Vec3(99999), Material::Unlit(kBlue)).Object();
    far.Add<Camera>([](Camera& top) {
        top.orthographic = true;
        // The camera sits in the plane of its card, so the near plane has to lie behind it.
        top.nearClip = -1;
        top.farClip = 1;
        top.depth = Camera::kTopmost;
        // Nothing is cleared, so the world and the overlay stay visible around the card.
        top.clear = Camera::Clear::Nothing;
    });

    const TexturePtr picture = Graphics::CaptureScreen();
    // The blue card is 2 units or 20 pixels wide around the middle, so it ends between pixels 59
    // and 60.
    EXPECT_THAT(picture->Pixel(59, 59), LooksLike(kBlue));
    EXPECT_THAT(picture->Pixel(60, 60), LooksLike(kGreen));
    EXPECT_THAT(picture->Pixel(70, 50), LooksLike({0.5f, 0.5f, 0}));
    EXPECT_THAT(picture->Pixel(71, 50), LooksLike(kRed));
    EXPECT_THAT(picture->Pixel(90, 50), LooksLike({0.5f, 0, 0.5f})) << "a see-through shape is blended";
    EXPECT_EQ(Camera::Main().Get(), &camera);
}

TEST_F(DrawingTest, TheDriversObjectsGoWithWhatTheyCopy) {
    const auto showAndDestroy = [this] {
        // The card shows a captured picture, so drawing it needs driver objects for both a mesh
        // and a texture.
        SceneObject& card = Card({}, Material::Unlit(kWhite, Graphics::CaptureScreen())).Object();
        Graphics::CaptureScreen();
        const int whileShown = Graphics::Stats().liveObjects;
        card.Destroy();
        // Destroy takes effect as the frame passes, and the next capture then lets go of the
        // driver's objects.
        Step();
        Graphics::CaptureScreen();
        EXPECT_LT(Graphics::Stats().liveObjects, whileShown);
        return Graphics::Stats().liveObjects;
    };
    // Equal counts after two rounds show that nothing piles up from one to the next.
    EXPECT_EQ(showAndDestroy(), showAndDestroy());

    Relaunch();
    EXPECT_EQ(Graphics::Stats().liveObjects, 0);
}

TEST_F(DrawingTest, ACopyOfTheScreenDrawsAsTheScreenWasAndCannotBeRead) {
    SceneObject& left = Card({-2.5f, 2.5f, 0}, Material::Unlit(kRed), 5).Object();
    // Half green over black leaves (0, 0.5, 0) in the copy. When the copy is drawn, that colour
    // must not be dimmed a second time by the alpha.
    SceneObject& right = Card({2.5f, 0, 0}, Material::Unlit(kGreen.WithAlpha(0.5f)), 5).Object();
    const TexturePtr copy = Graphics::CopyScreen();
    EXPECT_EQ(copy->Size(), IVec2(100, 100));
    EXPECT_THAT([&] { copy->Bytes(); }, ThrowsMessage<Error>(HasSubstr("graphics driver")));
    EXPECT_THAT([&] { copy->Pixel(0, 0); }, ThrowsMessage<Error>(HasSubstr("graphics driver")));
    EXPECT_THAT([&] { copy->SetPixel(0, 0, kRed); }, ThrowsMessage<Error>(HasSubstr("graphics driver")));
    EXPECT_THAT([&] { copy->SavePng(TempFolder() / "copy.png"); },
                ThrowsMessage<Error>(HasSubstr("graphics driver")));

    // With the original cards gone, what appears can come from the copy alone.
    left.DestroyImmediately();
    right.DestroyImmediately();
    Card({}, Material::Unlit(kWhite, copy), 10);
    // The red card filled the upper left quarter, so red above and black below prove that the copy
    // is not upside down.
    EXPECT_THAT(ColorAt({-2.5f, 4, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({-2.5f, -4, 0}), LooksLike(kBlack)) << "upright";
    EXPECT_THAT(ColorAt({2.5f, 0, 0}), LooksLike({0, 0.5f, 0}));
}

TEST_F(DrawingTest, ACopyOfTheScreenThatThisDeviceDidNotMakeCannotBeDrawn) {
    Card({}, Material::Unlit(kWhite, Texture::HeldByDriver({100, 100})), 10);
    // The function is passed without calling it, so that the matcher makes the call and catches
    // the error.
    EXPECT_THAT(Graphics::CaptureScreen, ThrowsMessage<Error>(HasSubstr("only by the device that made it")));
}

TEST_F(DrawingTest, AMissingOrBrokenShaderIsNamedInOneLine) {
    MeshRenderer& card = Card({}, Material::Create(Shader("absent")));
    EXPECT_THAT(Graphics::CaptureScreen, ThrowsMessage<Error>(HasSubstr("absent.frag")));

    // Replaces the shader on the same card, so the second failure must name the new one and not
    // repeat the first.
    card.OwnMaterial()->shader = Shader("lava", "unlit");
    EXPECT_THAT(Graphics::CaptureScreen,
                ThrowsMessage<Error>(AllOf(HasSubstr("lava"), Not(HasSubstr("\n")))));
}

}  // namespace
