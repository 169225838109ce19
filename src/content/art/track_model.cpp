#include "content/art/track_model.h"

#include "content/game_assets.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kSlabThickness = 1;

void AddSlab(MeshBuilder& top, MeshBuilder& sides, const Stretch& stretch, float bottom) {
    const Vec3 side = kRight * (kLaneWidth / 2);
    const Vec3 a = stretch.from;
    const Vec3 b = stretch.to;
    const Vec3 belowA{0, bottom, a.z};
    const Vec3 belowB{0, bottom, b.z};
    top.Face({a - side, b - side, b + side, a + side});
    sides.Face({a + side, b + side, belowB + side, belowA + side});
    sides.Face({a - side, a + side, belowA + side, belowA - side});
}

}  // namespace

void AddGroundModel(SceneObject& parent, std::span<const Stretch> ground) {
    float bottom = 0;
    for (const Stretch& stretch : ground) bottom = std::min({bottom, stretch.from.y, stretch.to.y});
    bottom -= kSlabThickness;

    MeshBuilder road;
    MeshBuilder roadSide;
    MeshBuilder obstacle;
    for (const Stretch& stretch : ground) {
        const bool isRoad = stretch.look == Stretch::Look::Road;
        AddSlab(isRoad ? road : obstacle, isRoad ? roadSide : obstacle, stretch, bottom);
    }
    AddMesh(parent.AddChild("Road"), road.Build(), Assets().road);
    AddMesh(parent.AddChild("Road side"), roadSide.Build(), Assets().roadSide);
    if (!obstacle.IsEmpty()) AddMesh(parent.AddChild("Obstacles"), obstacle.Build(), Assets().obstacle);
}

void AddTunnelModel(SceneObject& parent, const Stretch& floor, float height, float top) {
    const MeshPtr roof =
        MeshBuilder()
            .Box(floor.Middle() + kUp * ((height + top) / 2), {kLaneWidth, top - height, floor.Length()})
            .Build();
    AddMesh(parent.AddChild("Roof"), roof, Material::Lit(Rgb(0xbfe6ff, 0.45f)));
}
