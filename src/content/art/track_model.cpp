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

/// A flat panel seen from its front, with `right` and `up` as its edges from the lower left corner.
void AddPanel(MeshBuilder& mesh, Vec3 lowerLeft, Vec3 right, Vec3 up) {
    mesh.Face({lowerLeft + up, lowerLeft + right + up, lowerLeft + right, lowerLeft});
}

/// Courses of bricks over a face, standing a little proud of it, so that a block reads as solid masonry and
/// never as a slab on thin air. The face shows through the joints, so it should be painted darker.
void AddBrickwork(MeshBuilder& mesh, Vec3 lowerLeft, Vec3 right, Vec3 up, Vec3 out) {
    constexpr float kCourse = 0.3f;
    constexpr float kBrick = 0.7f;
    constexpr float kJoint = 0.035f;
    const float width = Length(right);
    const float height = Length(up);
    const Vec3 along = right / width;
    const Vec3 rise = up / height;
    const int courses = std::max(2, static_cast<int>(std::lround(height / kCourse)));
    const int bricks = std::max(1, static_cast<int>(std::lround(width / kBrick)));
    const float course = height / static_cast<float>(courses);
    const float brick = width / static_cast<float>(bricks);

    for (int row = 0; row < courses; ++row) {
        // Every other course starts with half a brick, as a bricklayer lays them.
        const float shift = row % 2 == 0 ? 0 : brick / 2;
        for (int i = row % 2 == 0 ? 0 : -1; i < bricks; ++i) {
            const float from = std::max(0.0f, shift + brick * static_cast<float>(i)) + kJoint / 2;
            const float to = std::min(width, shift + brick * static_cast<float>(i + 1)) - kJoint / 2;
            if (to <= from) continue;
            const Vec3 corner = lowerLeft + out + along * from + rise * (course * row + kJoint / 2);
            mesh.Paint(kWhite.Shaded((row + i) % 3 == 0 ? 0.94f : 1));
            AddPanel(mesh, corner, along * (to - from), rise * (course - kJoint));
        }
    }
}

/// A dark band where a block meets the road, carried down over the deck's edge, which shows that the block
/// stands on the deck rather than over it.
void AddFooting(MeshBuilder& mesh, const Stretch& base, float height) {
    constexpr float kOut = 0.02f;
    const Vec3 down = kDown * kDeck;
    mesh.Paint(kWhite.Shaded(0.62f));
    AddPanel(mesh, base.from + kSide + kRight * kOut + down, base.to - base.from, kUp * (kDeck + height));
    AddPanel(mesh, base.from - kSide + -kForward * kOut + down, kRight * kLaneWidth + kRight * kOut,
             kUp * (kDeck + height));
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
        if (before.y < stretch.from.y) {
            AddFront(risers.Paint(kWhite.Shaded(0.72f)), stretch.from, before.y);
            const float rise = stretch.from.y - before.y;
            AddBrickwork(risers, AtHeight(stretch.from, before.y) - kSide, kRight * kLaneWidth,
                         kUp * (rise - 0.05f), -kForward * 0.012f);
        }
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

// Seen from where a player decides, a block must not pass for a roof: its faces are brickwork down to a
// footing on the deck, and its top edges are dark lines.
void AddWallModel(SceneObject& parent, const Stretch& base, float height) {
    constexpr float kFooting = 0.1f;
    constexpr float kProud = 0.012f;
    const Vec3 top = kUp * height;
    MeshBuilder mesh;
    mesh.Paint(kWhite.Shaded(0.72f))
        .BevelledBox(base.Middle() + kUp * (height / 2 - 0.05f), {kLaneWidth, height + 0.1f, base.Length()},
                     0.08f);
    AddTop(mesh.Paint(kWhite), base.from + top + kUp * kProud + kForward * 0.06f,
           base.to + top + kUp * kProud - kForward * 0.06f, kSide - kRight * 0.06f);
    const Vec3 bricksFrom = kUp * kFooting;
    const Vec3 bricksUp = kUp * (height - kFooting - 0.07f);
    AddBrickwork(mesh, base.from + kSide + bricksFrom, base.to - base.from, bricksUp, kRight * kProud);
    AddBrickwork(mesh, base.from - kSide + bricksFrom, kRight * kLaneWidth, bricksUp, -kForward * kProud);
    AddFooting(mesh, base, kFooting);
    AddModel(parent, "Wall", mesh, Assets().obstacle).Get<MeshRenderer>().castsShadows = true;
}

void AddRidgeModel(SceneObject& parent, Vec3 base, float height) {
    const Vec2 outline[] = {{-height, 0}, {0, height}, {height, 0}};
    MeshBuilder mesh;
    mesh.Place(base, Euler(0, -90, 0)).Prism(outline, -kSide.x, kSide.x);
    AddModel(parent, "Ridge", mesh, Assets().obstacle);
}

// Open towards the camera, which looks in under the roof. Seen from where a player decides, it must not pass
// for a block: dark posts stand on the deck, the road beneath lies in shade, and the roof's lower edge is
// striped all along the side that the camera sees.
void AddTunnelModel(SceneObject& parent, const Stretch& floor, float height) {
    constexpr float kRoof = 0.95f;
    constexpr float kPost = 0.22f;
    constexpr float kStripes = 0.4f;
    /// Posts on the far side, between the ends; the near side keeps only its end posts, which hide nothing.
    constexpr float kFarPostSpacing = 2.5f;

    MeshBuilder roof;
    roof.BevelledBox(floor.Middle() + kUp * (height + kRoof / 2), {kLaneWidth, kRoof, floor.Length()}, 0.14f);
    AddModel(parent, "Tunnel roof", roof, Assets().obstacle).Get<MeshRenderer>().castsShadows = true;

    MeshBuilder shade;
    AddTop(shade.Paint(kWhite.Shaded(0.74f)), floor.from + kUp * 0.012f, floor.to + kUp * 0.012f);
    AddModel(parent, "Tunnel shade", shade, Assets().road);

    MeshBuilder trim;
    const auto addPost = [&](Vec3 foot) {
        trim.Paint(kCharcoal).Box(foot + kUp * (height / 2 + 0.05f), {kPost, height + 0.1f, kPost});
    };
    for (const float x : {kPost / 2 - kSide.x, kSide.x - kPost / 2}) {
        for (const Vec3 foot : {floor.from + kForward * 0.3f, floor.to - kForward * 0.3f}) {
            addPost(foot + kRight * x);
        }
    }
    const int farPosts = static_cast<int>(floor.Length() / kFarPostSpacing);
    for (int i = 1; i < farPosts; ++i)
        addPost(floor.At(static_cast<float>(i) / farPosts) - kSide + kRight * (kPost / 2));

    AddHazardStripes(trim, floor.from + Vec3(0, height + 0.14f, -0.01f), kUp * kStripes, kLaneWidth - 0.28f);
    const Vec3 edge = floor.from + kSide + Vec3(0.01f, height + 0.14f, 0.14f);
    const int stripes = 2 * std::max(1, static_cast<int>(std::lround((floor.Length() - 0.28f) / 0.8f)));
    const float stripe = (floor.Length() - 0.28f) / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        AddPanel(trim.Paint(i % 2 == 0 ? kGold : kCharcoal),
                 edge + kForward * (stripe * static_cast<float>(i)), kForward * stripe, kUp * kStripes);
    }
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
