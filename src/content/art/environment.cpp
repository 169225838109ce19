/*
 * Holds a constant table of worlds, each with its colours, its light and pointers to the functions
 * that model its scenery. Those functions append to the caller's builder and keep no state; their
 * variety comes from the `Random` passed in, so the number and order of draws decide what follows.
 * `Paint` colours the shapes after it, so it has to precede them. The span returned views static
 * data and stays valid throughout the run.
 */
#include "content/art/environment.h"

#include "content/art/model.h"

namespace {

// Up to 8 percent darker or lighter, at the cost of one draw.
Color Varied(Color color, Random& random) {
    return color.Shaded(random.Float(0.92f, 1.08f));
}

/// A ball with a band around its middle.
void AddBandedBall(MeshBuilder& mesh, Color ball, Color band) {
    // At the band's edge, 0.22 from the middle, the ball's radius is about 0.98, and at the middle
    // it is 1. A band of 1.02 therefore stands out over its whole width.
    mesh.Paint(ball).Ball({}, 1).Paint(band).Cylinder(kDown * 0.22f, kUp * 0.22f, 1.02f);
}

void AddRoundTree(MeshBuilder& mesh, Random& random) {
    constexpr Color kLeaves[] = {Rgb(0x3fbf63), Rgb(0x6fd24f), Rgb(0x2fae78), Rgb(0xff9fc2)};
    mesh.Paint(kWood).Cylinder({}, kUp * 1.4f, 0.22f, 4);
    // The crown reaches down to 2.3 - 1.25 = 1.05, so the trunk's top at 1.4 is hidden inside it.
    mesh.Paint(kLeaves[random.Int(0, std::ssize(kLeaves))]).Ball(kUp * 2.3f, {1.35f, 1.25f, 1.35f}, 6);
}

void AddHill(MeshBuilder& mesh, Random& random) {
    // Centred on the floor, so only the upper half shows, as a dome 6 to 10 high.
    mesh.Paint(Varied(Rgb(0x62cc70), random)).Ball({}, {11, random.Float(6, 10), 11}, 8);
}

void AddPalmIsland(MeshBuilder& mesh, Random& random) {
    constexpr Vec3 kCrown{0.5f, 3.1f, 0};
    constexpr int kFronds = 6;
    mesh.Paint(Rgb(0xffe9ad)).Cone({}, kUp * 0.45f, random.Float(1.9f, 2.6f), 1.2f, 7);
    mesh.Paint(kWood).Cone({}, kCrown, 0.22f, 0.13f, 4);
    for (int i = 0; i < kFronds; ++i) {
        const Vec2 turn = OnCircle(360.0f * i / kFronds);
        const Vec3 out{turn.x, 0, turn.y};
        const Vec3 across = Cross(kUp, out) * 0.42f;
        const Vec3 middle = kCrown + out * 0.9f + kUp * 0.2f;
        mesh.Paint(Varied(Rgb(0x2fc26b), random));
        // Each frond is one quad that rises 0.2 to its middle and droops to 0.5 below the crown at
        // its tip. The corners run clockwise seen from above, which makes it face up.
        mesh.Face({kCrown, middle - across, kCrown + out * 1.9f + kDown * 0.5f, middle + across});
    }
}

void AddVolcanicIsland(MeshBuilder& mesh, Random& random) {
    mesh.Paint(Rgb(0xffe9ad)).Cone({}, kUp * 0.7f, 10, 8, 8);
    // Starts at radius 7.5 on sand that is 8 wide at the top, which leaves a beach of half a unit.
    mesh.Paint(Varied(Rgb(0x45c07f), random)).Cone(kUp * 0.7f, kUp * random.Float(6, 10), 7.5f, 1.2f, 7);
}

void AddCactus(MeshBuilder& mesh, Random& random) {
    // One draw in three gives a flat boulder instead of a cactus.
    if (random.Int(0, 3) == 0) {
        mesh.Paint(Varied(Rgb(0xe08d5e), random)).Ball({}, {1.3f, 0.9f, 1}, 5);
        return;
    }
    mesh.Paint(Varied(Rgb(0x45b877), random)).Cone({}, kUp * 3.0f, 0.4f, 0.3f, 5);
    // Each arm runs level from the trunk to its elbow and then turns up. The upright part starts
    // 0.15 below the elbow to cover the joint.
    for (const Vec3 elbow : {Vec3(0.85f, 1.2f, 0), Vec3(-0.8f, 1.7f, 0)}) {
        mesh.Cylinder(kUp * elbow.y, elbow, 0.2f, 4)
            .Cylinder(elbow + kDown * 0.15f, elbow + kUp * 0.9f, 0.22f, 4);
    }
}

void AddMesa(MeshBuilder& mesh, Random& random) {
    const float height = random.Float(7, 12);
    mesh.Paint(Rgb(0xef9a62)).Cone({}, kUp * (height * 0.4f), 8.5f, 5.2f, 6);
    // For a height of 10 the slope ends at 4 and the cliff rises from there, set back from 5.2 to
    // 4.8 to leave a ledge.
    mesh.Paint(Varied(Rgb(0xdf7350), random)).Cone(kUp * (height * 0.4f), kUp * height, 4.8f, 4, 6);
}

void AddPine(MeshBuilder& mesh, Random& random) {
    mesh.Paint(Varied(Rgb(0x2f9f96), random)).Cone(kUp * 0.3f, kUp * 2.8f, 1.3f, 0, 6);
    // At 1.8 the green cone has narrowed to 0.52, so the snow, 0.85 wide there, overhangs it.
    mesh.Paint(kWhite).Cone(kUp * 1.8f, kUp * 3.8f, 0.85f, 0, 6);
}

void AddPeak(MeshBuilder& mesh, Random& random) {
    const float height = random.Float(10, 16);
    mesh.Paint(Varied(Rgb(0x9a9be8), random)).Cone({}, kUp * (height * 0.6f), 10, 4, 5);
    // The snow begins at the radius where the rock ends, with as many sides. Both narrow by 10
    // units over the full height, so the flank runs straight on whatever height was drawn.
    mesh.Paint(kWhite).Cone(kUp * (height * 0.6f), kUp * height, 4, 0, 5);
}

constexpr Lighting Daylight(Color skyTop, Color skyHorizon) {
    return {.toSun = {0.45f, 0.8f, -0.55f},
            .skyTop = skyTop,
            .skyHorizon = skyHorizon,
            .skyHeight = 18,
            .fogStart = 28,
            .fogEnd = 100,
            .shadowDistance = 30};
}

// The initialisers must keep the order of the struct's fields, and the lambdas must capture
// nothing to become plain function pointers.
constexpr Environment kEnvironments[] = {
    {.name = "Meadow",
     .lighting = Daylight(Rgb(0x3fa4f7), Rgb(0xcdefff)),
     .road = Rgb(0xfff7e6),
     .roadSide = Rgb(0xf5b95f),
     .obstacle = Rgb(0xff8657),
     .floor = Rgb(0x8bdc6e),
     .addPlant = AddRoundTree,
     .addLandmark = AddHill,
     .addBall = [](MeshBuilder& mesh) { AddBandedBall(mesh, Rgb(0xff5252), kWhite); }},
    {.name = "Lagoon",
     .lighting = Daylight(Rgb(0x38b0ff), Rgb(0xd2f8ff)),
     .road = Rgb(0xfff3d6),
     .roadSide = Rgb(0xff9d8a),
     .obstacle = Rgb(0xa678f5),
     .floor = Rgb(0x3fd3dc),
     .addPlant = AddPalmIsland,
     .addLandmark = AddVolcanicIsland,
     .addBall = [](MeshBuilder& mesh) { AddBandedBall(mesh, kGold, Rgb(0x2f8bff)); }},
    {.name = "Canyon",
     .lighting = Daylight(Rgb(0xff9a8b), Rgb(0xffe6bd)),
     .road = Rgb(0xfffaf2),
     .roadSide = Rgb(0x9a7fe0),
     .obstacle = Rgb(0x2cc7b0),
     .floor = Rgb(0xf9c379),
     .addPlant = AddCactus,
     .addLandmark = AddMesa,
     .addBall = [](MeshBuilder& mesh) { mesh.Paint(Rgb(0xc9734d)).Ball({}, 1.05f, 6); }},
    {.name = "Frost",
     .lighting = Daylight(Rgb(0x7f8cf5), Rgb(0xf3e2ff)),
     .road = Rgb(0xffeccf),
     .roadSide = Rgb(0x6f7fe8),
     .obstacle = Rgb(0xff6fa5),
     .floor = Rgb(0xdfe8ff),
     .addPlant = AddPine,
     .addLandmark = AddPeak,
     .addBall = [](MeshBuilder& mesh) { AddBandedBall(mesh, kWhite, Rgb(0xc4dcff)); }},
};

}  // namespace

std::span<const Environment> Environments() {
    return kEnvironments;
}
