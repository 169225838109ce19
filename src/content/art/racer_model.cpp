/*
 * Builds the looks of a vehicle without its rails, plus the stand and the ice block, and hangs
 * them as children under the object passed in. The helpers return painted meshes in their own
 * part's coordinates, and AddRacerModel places each by its child's offset. It hands back
 * references to the parts, so that they can be moved on their own.
 */
#include "content/art/racer_model.h"

#include "content/art/model.h"
#include "content/art/rider.h"

namespace {

MeshBuilder Chassis(const Livery& livery) {
    MeshBuilder mesh;
    mesh.Paint(kWhite).BevelledBox({0, -0.02f, 0}, {0.66f, 0.36f, 0.96f}, 0.12f);
    mesh.Paint(livery.body).BevelledBox({0, 0.1f, 0.36f}, {0.52f, 0.3f, 0.42f}, 0.1f);
    mesh.Paint(kGold).Cone({0, 0.1f, 0.55f}, {0, 0.1f, 0.62f}, 0.1f, 0.08f, 6);
    mesh.Paint(kCharcoal).Cylinder({-0.6f, 0, 0}, {0.6f, 0, 0}, 0.06f, 5);
    // Mirrors one cone to both ends of the axle: side -1 runs x from -0.48 to -0.78, so each
    // narrows outwards.
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Paint(kWhite).Cone({0.48f * side, 0, 0}, {0.78f * side, 0, 0}, 0.17f, 0.12f, 8);
    }
    return mesh;
}

MeshBuilder Handlebar() {
    MeshBuilder mesh;
    mesh.Paint(kCharcoal).Cylinder({0, 0, 0.1f}, {0, 0.26f, 0}, 0.035f, 4);
    return mesh.Cylinder({-0.26f, 0.26f, 0}, {0.26f, 0.26f, 0}, 0.04f, 4);
}

MeshBuilder Crown() {
    constexpr int kPoints = 5;
    MeshBuilder mesh;
    mesh.Paint(kGold).Cone({}, {0, 0.12f, 0}, 0.19f, 0.22f, 2 * kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // Five points stand 72 degrees apart, and each leans outwards, with its foot at 0.15 and
        // its tip at 0.26.
        const Vec2 out = OnCircle(360.0f * i / kPoints);
        mesh.Cone({out.x * 0.15f, 0.1f, out.y * 0.15f}, {out.x * 0.26f, 0.34f, out.y * 0.26f}, 0.1f, 0, 3);
    }
    return mesh;
}

}  // namespace

RacerModel AddRacerModel(SceneObject& vehicle, const Livery& livery) {
    AddProp(vehicle, "Chassis", {}, Chassis(livery));
    const MeshBuilder seat = MeshBuilder().Paint(livery.rails).BevelledBox({}, {0.44f, 0.34f, 0.14f}, 0.05f);
    const Rider rider = AddRider(vehicle.AddChild("Rider", {0, 0.12f, -0.14f}), livery.body, livery.rails);

    // Hung from the head, so the crown follows every nod of the rider's poses. The model returns
    // this object, not the "Gold" child that carries the mesh.
    SceneObject& crown = rider.head.AddChild("Crown", {0, 0.3f, 0});
    AddModel(crown, "Gold", Crown())
        .Get<MeshRenderer>()
        .SharedMaterial()
        ->SetColor("_Emission", Rgb(0x302000));
    return {rider.animator, AddProp(vehicle, "Handlebar", {0, 0.2f, 0.24f}, Handlebar()),
            AddProp(vehicle, "Seat", {0, 0.28f, -0.4f}, seat), crown};
}

SceneObject& AddStand(SceneObject& parent, Vec3 hub) {
    MeshBuilder mesh;
    mesh.Paint(kGold).Cone({}, {0, 0.14f, 0}, 0.46f, 0.38f, 10);
    // The post ends 0.15 below the hub: a hub at height 1 gives a post of 0.85.
    mesh.Paint(kCharcoal).Cone({}, {0, hub.y - 0.15f, 0}, 0.14f, 0.09f, 6);
    return AddProp(parent, "Stand", {hub.x, 0, hub.z}, mesh);
}

SceneObject& AddIceBlock(SceneObject& vehicle) {
    const MaterialPtr ice = Material::Lit(Rgb(0x9fe4ff, 0.62f));
    ice->SetFloat("_Gloss", 1);

    MeshBuilder mesh;
    mesh.Place({0, 0.25f, 0}, Euler(8, 12, -6)).BevelledBox({}, {2.1f, 2.2f, 2.2f}, 0.3f);
    return AddModel(vehicle, "Ice block", mesh, ice);
}
