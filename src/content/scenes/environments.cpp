/*
 * Holds the table of environments and builds a scene from any one entry: the entry colours the
 * shared track materials, and a root object carries its light and its name.
 */
#include "content/scenes/environments.h"

#include "content/game_assets.h"
#include "engine/geometry/mesh_builder.h"
#include "track/environment_variable_setter.h"

namespace {

MeshPtr PlainBall() {
    return MeshBuilder().Paint(Rgb(0xff6b6b)).Ball({}, 1).Build();
}

// The three colours are road, road side and obstacle, in that order; the empty braces leave the
// default lighting.
const Environment kEnvironments[] = {
    {"Lagoon", {}, Rgb(0xfff6e0), Rgb(0xf0b46e), Rgb(0xff8a5c), PlainBall},
    {"Canyon", {}, Rgb(0xffe9c9), Rgb(0xd9825b), Rgb(0x4fc3b0), PlainBall},
    {"Glacier", {}, Rgb(0xf2ecff), Rgb(0x8f86e0), Rgb(0xff8fb8), PlainBall},
};

}  // namespace

std::span<const Environment> Environments() {
    // The table is static, so the span stays valid for the whole run.
    return kEnvironments;
}

void BuildEnvironment(Scene& scene, const Environment& environment) {
    GameAssets& assets = Assets();
    assets.road->color = environment.road;
    assets.roadSide->color = environment.roadSide;
    assets.obstacle->color = environment.obstacle;

    SceneObject& root = scene.AddObject(environment.name);
    root.Add<Atmosphere>().lighting = environment.lighting;

    auto& setter = root.Add<EnvironmentVariableSetter>();
    setter.currentEnvVariable = assets.environment;
    setter.sceneEnvironmentVariable = std::string(environment.name);
}
