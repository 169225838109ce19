#include "content/art/racer_model.h"

#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace {

SceneObject& AddPart(SceneObject& parent, const char* name, Vec3 position, const MeshBuilder& mesh) {
    SceneObject& part = parent.AddChild(name, position);
    AddMesh(part, mesh.Build()).castsShadows = true;
    return part;
}

}  // namespace

RacerModel AddRacerModel(SceneObject& vehicle, const Livery& livery) {
    AddPart(vehicle, "Chassis", {},
            MeshBuilder()
                .Paint(livery.body)
                .BevelledBox({}, {0.7f, 0.36f, 0.9f}, 0.1f)
                .Paint(kWhite)
                .Cylinder({-0.7f, 0, 0}, {0.7f, 0, 0}, 0.1f));
    SceneObject& rider = vehicle.AddChild("Rider", {0, 0.2f, -0.1f});
    SceneObject& figure = AddPart(rider, "Figure", {},
                                  MeshBuilder()
                                      .Paint(livery.body)
                                      .Cylinder({}, {0, 0.4f, 0}, 0.18f)
                                      .Paint(Rgb(0xffd9b3))
                                      .Ball({0, 0.58f, 0}, 0.22f));

    auto& animator = rider.Add<Animator>();
    animator.states = {{.trigger = "Ride"}, {.trigger = "Dance", .pose = [&figure](float seconds) {
                                                 figure.SetLocalRotation(Euler(0, 360 * seconds, 0));
                                             }}};
    return {animator,
            AddPart(vehicle, "Handlebar", {0, 0.45f, 0.3f},
                    MeshBuilder().Cylinder({-0.25f, 0, 0}, {0.25f, 0, 0}, 0.04f)),
            AddPart(vehicle, "Seat", {0, 0.2f, -0.1f}, MeshBuilder().Box({}, {0.45f, 0.08f, 0.45f})),
            AddPart(vehicle, "Crown", {0, 1.2f, -0.1f},
                    MeshBuilder().Paint(Rgb(0xffcf33)).Cone({}, {0, 0.2f, 0}, 0.16f, 0.24f))};
}

SceneObject& AddIceBlock(SceneObject& vehicle) {
    SceneObject& ice = vehicle.AddChild("Ice block");
    AddMesh(ice, MeshBuilder().BevelledBox({0, 0.2f, 0}, Vec3(2.2f), 0.2f).Build(),
            Material::Lit(Rgb(0xaee9ff, 0.6f)));
    return ice;
}
