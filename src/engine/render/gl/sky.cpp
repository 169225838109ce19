/*
 * Draws a dome of coloured rings around the camera, behind everything else. Draw compares the
 * lighting's sky values with those the dome was last built for and calls Rebuild only when they
 * differ. The mesh has a radius of one, and each draw scales and moves it to suit the camera.
 */
#include "engine/render/gl/sky.h"

namespace {

constexpr int kSides = 16;
constexpr int kGradientBands = 5;

}  // namespace

void Sky::Draw(Device& device, const Camera& camera, const Lighting& lighting) {
    const std::tuple look(lighting.skyTop, lighting.skyHorizon, lighting.skyHeight);
    if (std::exchange(builtFor, look) != look) Rebuild(lighting);

    // Puts the whole dome at the farthest depth, whatever its real distance, so anything nearer
    // that has written depth hides it. Half of `farClip` keeps it from being clipped.
    glDepthRangef(1, 1);
    device.Draw(device.Uploaded(dome), 0, *material,
                {ComposeMatrix(camera.Eye(), {}, Vec3(camera.farClip / 2))});
    glDepthRangef(0, 1);
}

void Sky::Rebuild(const Lighting& lighting) {
    std::vector<Vec3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (int ring = 0; ring <= kGradientBands + 1; ++ring) {
        const float t = static_cast<float>(ring) / kGradientBands;
        // With a `skyHeight` of 40 the rings stand at 0, 8, 16, 24, 32 and 40 degrees, and one
        // more at 90 closes the top. There `t` is 1.2, which smoothstep clamps to 1.
        const Vec2 elevation = OnCircle(ring > kGradientBands ? 90 : lighting.skyHeight * t);
        const Color color = Lerp(lighting.skyHorizon, lighting.skyTop, glm::smoothstep(0.0f, 1.0f, t));
        for (int side = 0; side < kSides; ++side) {
            const Vec2 around = OnCircle(360.0f * static_cast<float>(side) / kSides) * elevation.x;
            vertices.emplace_back(around.x, elevation.y, around.y);
            colors.push_back(color);
            if (ring == 0) continue;
            const int here = ring * kSides + side;
            // The remainder joins the last side to the first: in ring 1, side 15 is vertex 31 and
            // its neighbour is 16.
            const int next = ring * kSides + (side + 1) % kSides;
            triangles.insert(triangles.end(),
                             {here, here - kSides, next, next - kSides, next, here - kSides});
        }
    }
    dome->SetVertices(std::move(vertices));
    dome->SetColors(std::move(colors));
    dome->SetTriangles(std::move(triangles));
}
