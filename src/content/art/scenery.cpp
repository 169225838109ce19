#include "content/art/scenery.h"

#include "content/art/model.h"

namespace {

constexpr float kFloorY = -8;
/// The scenery comes in slices across the track, so that the camera draws only the few that it sees.
constexpr float kSliceLength = 16;
constexpr float kFirstZ = -112;
constexpr float kLastZ = 352;
/// Where the fog has swallowed everything, on the side that the camera looks at, and just behind it.
constexpr float kFarX = -128;
constexpr float kNearX = 32;

void AddFloor(MeshBuilder& mesh, Color color, float z, Random& random) {
    for (float x = kFarX; x < kNearX; x += kSliceLength) {
        const Vec3 a{x, kFloorY, z};
        const Vec3 b = a + kForward * kSliceLength;
        const Vec3 across = kRight * kSliceLength;
        mesh.Paint(color.Shaded(random.Float(0.975f, 1.025f))).Face({a, b, b + across});
        mesh.Paint(color.Shaded(random.Float(0.975f, 1.025f))).Face({a, b + across, a + across});
    }
}

void AddCloud(MeshBuilder& mesh) {
    mesh.Paint(kWhite.Shaded(1.25f)).Ball({}, {3, 1.5f, 3.6f}, 6).Ball({0, -0.3f, 3.4f}, {2, 1, 2.4f}, 5);
}

/// Places the builder somewhere in the slice between two x, turned and sized at random.
MeshBuilder& Scatter(MeshBuilder& mesh, Vec2 xRange, float y, float z, Random& random) {
    const Vec3 position{random.Float(xRange.x, xRange.y), y, z + random.Float(0, kSliceLength)};
    const Quat turn = Euler(0, random.Float(0, 360), 0);
    return mesh.Place(position, turn, Vec3(random.Float(0.8f, 1.3f)));
}

}  // namespace

void AddScenery(SceneObject& parent, const Environment& environment, int seed) {
    constexpr Vec2 kPlantRows[] = {{3, 8}, {-12, -7}, {-20, -13}, {-29, -21}, {-40, -30}};
    const MaterialPtr material = Material::Lit();
    const auto addSlice = [&](const char* name, const MeshBuilder& mesh) {
        AddModel(parent, name, mesh, material).Get<MeshRenderer>().receivesShadows = false;
    };

    Random random(seed);
    for (float z = kFirstZ; z < kLastZ; z += kSliceLength) {
        MeshBuilder plants;
        for (const Vec2 row : kPlantRows)
            environment.addPlant(Scatter(plants, row, kFloorY, z, random), random);
        addSlice("Plants", plants);

        MeshBuilder distance;
        environment.addLandmark(Scatter(distance, {-68, -48}, kFloorY, z, random), random);
        if (random.Int(0, 2) == 0) AddCloud(Scatter(distance, {-60, -40}, random.Float(8, 14), z, random));
        addSlice("Distance", distance);

        MeshBuilder floor;
        AddFloor(floor, environment.floor, z, random);
        addSlice("Floor", floor);
    }
}
