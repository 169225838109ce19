#include "content/art/track_model.h"

#include "content/art/model.h"
#include "content/game_assets.h"

namespace {

constexpr Vec3 kSide{kLaneWidth / 2, 0, 0};
/// The road is a pale deck on a thicker beam.
constexpr float kDeck = 0.22f;
constexpr float kBeam = 0.95f;
constexpr float kStripeLength = 1.25f;
constexpr float kPillarSpacing = 9;
/// Down to the floor of the environment from the highest that a track gets.
constexpr float kPillarHeight = 30;

Vec3 AtHeight(Vec3 point, float y) {
    return {point.x, y, point.z};
}

void AddTop(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec3 side = kSide) {
    mesh.Face({from - side, to - side, to + side, from + side});
}

/// The wall that faces the camera, between a stretch and two points below its ends.
void AddFlank(MeshBuilder& mesh, const Stretch& top, Vec3 belowFrom, Vec3 belowTo, Vec3 side = kSide) {
    mesh.Face({top.from + side, top.to + side, belowTo + side, belowFrom + side});
}

/// The wall that faces the oncoming vehicle.
void AddFront(MeshBuilder& mesh, Vec3 top, float bottom) {
    mesh.Face({top - kSide, top + kSide, AtHeight(top, bottom) + kSide, AtHeight(top, bottom) - kSide});
}

// The stripes are what shows the speed.
void AddDeck(MeshBuilder& mesh, const Stretch& stretch) {
    const int stripes = 2 * std::max(1L, std::lround(stretch.Length() / (2 * kStripeLength)));
    for (int i = 0; i < stripes; ++i) {
        mesh.Paint(kWhite.Shaded(i % 2 == 0 ? 1 : 0.955f));
        AddTop(mesh, stretch.At(static_cast<float>(i) / stripes), stretch.At((i + 1.0f) / stripes));
    }
    AddFlank(mesh.Paint(kWhite), stretch, stretch.from + kDown * kDeck, stretch.to + kDown * kDeck);
}

/// A band across the lane, from `start` along `depth`.
void AddHazardStripes(MeshBuilder& mesh, Vec3 start, Vec3 depth, float width) {
    constexpr int kStripes = 7;
    for (int i = 0; i < kStripes; ++i) {
        const Vec3 from = start + kRight * (width * ((i + 0.5f) / kStripes - 0.5f));
        AddTop(mesh.Paint(i % 2 == 0 ? kGold : kCharcoal), from, from + depth,
               kRight * (width / kStripes / 2));
    }
}

/// A sheet that lies on the road and hangs a little over its near edge.
MeshBuilder Coat(const Stretch& floor, float thickness) {
    const Vec3 side = kSide + kRight * 0.03f;
    const Stretch top{floor.from + kUp * thickness, floor.to + kUp * thickness};
    MeshBuilder mesh;
    AddTop(mesh, top.from, top.to, side);
    AddFlank(mesh, top, floor.from + kDown * 0.34f, floor.to + kDown * 0.34f, side);
    AddFront(mesh, top.from, floor.from.y);
    return mesh;
}

}  // namespace

void AddRoadModel(SceneObject& parent, std::span<const Stretch> ground) {
    MeshBuilder deck;
    MeshBuilder beam;
    MeshBuilder risers;
    float nextPillarZ = ground.front().from.z + 2;

    for (std::size_t i = 0; i < ground.size(); ++i) {
        const Stretch& stretch = ground[i];
        const Vec3 before = i > 0 ? ground[i - 1].to : stretch.from;
        const Vec3 after = i + 1 < ground.size() ? ground[i + 1].from : stretch.to;
        const float lowest = std::min({before.y, stretch.from.y, stretch.to.y, after.y});
        const float bottom = lowest - kBeam;

        AddDeck(deck, stretch);
        const Stretch underDeck{stretch.from + kDown * kDeck, stretch.to + kDown * kDeck};
        AddFlank(beam.Paint(kWhite), underDeck, AtHeight(stretch.from, bottom), AtHeight(stretch.to, bottom));
        if (before.y < stretch.from.y) AddFront(risers, stretch.from, before.y);
        // The camera looks down the track, so a drop shows only by its edge.
        if (after.y < stretch.to.y)
            AddTop(risers, stretch.to + Vec3(0, 0.01f, -0.22f), stretch.to + kUp * 0.01f);
        AddFront(beam, AtHeight(stretch.from, std::min(before.y, stretch.from.y) - 0.01f), bottom);

        for (nextPillarZ = std::max(nextPillarZ, stretch.from.z + 0.6f); nextPillarZ < stretch.to.z - 0.6f;
             nextPillarZ += kPillarSpacing) {
            const Vec3 head{0, bottom + 0.1f, nextPillarZ};
            beam.Paint(kWhite.Shaded(0.9f)).Cylinder(head, head + kDown * kPillarHeight, 0.55f, 6);
        }
    }
    AddModel(parent, "Deck", deck, Assets().road);
    AddModel(parent, "Beam", beam, Assets().roadSide);
    if (!risers.IsEmpty()) AddModel(parent, "Risers", risers, Assets().obstacle);
}

void AddWallModel(SceneObject& parent, const Stretch& base, float height) {
    MeshBuilder mesh;
    mesh.BevelledBox(base.Middle() + kUp * (height / 2 - 0.05f), {kLaneWidth, height + 0.1f, base.Length()},
                     0.08f);
    AddModel(parent, "Wall", mesh, Assets().obstacle).Get<MeshRenderer>().castsShadows = true;
}

void AddRidgeModel(SceneObject& parent, Vec3 base, float height) {
    const Vec2 outline[] = {{-height, 0}, {0, height}, {height, 0}};
    MeshBuilder mesh;
    mesh.Place(base, Euler(0, -90, 0)).Prism(outline, -kSide.x, kSide.x);
    AddModel(parent, "Ridge", mesh, Assets().obstacle);
}

// Open towards the camera, which looks in under the roof.
void AddTunnelModel(SceneObject& parent, const Stretch& floor, float height) {
    constexpr float kRoof = 0.95f;
    constexpr float kPost = 0.16f;

    MeshBuilder roof;
    roof.BevelledBox(floor.Middle() + kUp * (height + kRoof / 2), {kLaneWidth, kRoof, floor.Length()}, 0.14f);
    AddModel(parent, "Tunnel roof", roof, Assets().obstacle).Get<MeshRenderer>().castsShadows = true;

    MeshBuilder trim;
    for (const float x : {kPost - kSide.x, kSide.x - kPost}) {
        for (const Vec3 foot : {floor.from + kForward * 0.3f, floor.to - kForward * 0.3f}) {
            trim.Box(foot + Vec3(x, height / 2, 0), {kPost, height, kPost});
        }
    }
    AddHazardStripes(trim, floor.from + Vec3(0, height + 0.14f, -0.01f), kUp * 0.4f, kLaneWidth - 0.28f);
    AddModel(parent, "Tunnel trim", trim);
}

void AddBridgeModel(SceneObject& parent, const Stretch& gap) {
    const int planks = static_cast<int>(std::ceil(gap.Length() / 0.6f));
    MeshBuilder mesh;
    for (int i = 0; i < planks; ++i) {
        mesh.Paint(kWood.Shaded(i % 2 == 0 ? 1 : 1.12f));
        mesh.Box(gap.At((i + 0.5f) / planks) + kDown * 0.08f,
                 {kLaneWidth - 0.3f, 0.16f, 0.85f * gap.Length() / planks});
    }
    AddModel(parent, "Bridge", mesh);
}

void AddWarningModel(SceneObject& parent, Vec3 edge) {
    MeshBuilder mesh;
    AddHazardStripes(mesh, edge + Vec3(0, 0.015f, -0.6f), kForward * 0.6f, kLaneWidth);
    AddModel(parent, "Warning", mesh);
}

void AddLavaModel(SceneObject& parent, const Stretch& floor) {
    AddModel(parent, "Lava", Coat(floor, 0.1f), Material::Lava());

    MeshBuilder rims;
    for (const Vec3 end : {floor.from, floor.to}) {
        rims.Paint(Rgb(0x5b4450)).BevelledBox(end + kDown * 0.12f, {kLaneWidth + 0.16f, 0.52f, 0.3f}, 0.08f);
    }
    AddModel(parent, "Lava rims", rims);
}

void AddIceModel(SceneObject& parent, const Stretch& floor) {
    MeshBuilder mesh = Coat(floor, 0.03f);
    for (float along = 0.4f; along < floor.Length() - 0.3f; along += 0.85f) {
        const Vec3 root = floor.At(along / floor.Length()) + kSide + Vec3(0.04f, -0.3f, 0);
        mesh.Cone(root, root + kDown * (0.55f + 0.25f * std::sin(along * 7)), 0.14f, 0, 3);
    }
    for (float along = 0.8f; along < floor.Length() - 1.4f; along += 1.9f) {
        const Vec3 from = floor.At(along / floor.Length()) + Vec3(0.9f * std::sin(along * 3), 0.045f, 0);
        AddTop(mesh.Paint(kWhite.Shaded(1.35f)), from, from + Normalized(floor.to - floor.from),
               kRight * 0.05f);
    }
    const MaterialPtr ice = Material::Lit(Rgb(0xa5e6ff));
    ice->SetFloat("_Gloss", 1);
    AddModel(parent, "Ice", mesh, ice);
}

void AddWaterModel(SceneObject& parent, const Stretch& surface, float depth, float rampLength) {
    MeshBuilder mesh;
    AddTop(mesh, surface.from, surface.to);
    AddFlank(mesh, surface, surface.from + kDown * depth, surface.to + kDown * depth - kForward * rampLength);
    AddModel(parent, "Water", mesh, Material::Water());
}
