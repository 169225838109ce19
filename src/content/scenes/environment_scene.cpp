/*
 * Applies an environment to the shared track materials, then adds a root object with its light,
 * its scenery and its name for the environment variable.
 */
#include "content/scenes/environment_scene.h"

#include "content/art/scenery.h"
#include "content/game_assets.h"
#include "track/environment_variable_setter.h"

void BuildEnvironmentScene(Scene& scene, const Environment& environment) {
    GameAssets& assets = Assets();
    // These materials are shared, so the colours stay until another environment overwrites them.
    assets.road->color = environment.road;
    assets.roadSide->color = environment.roadSide;
    assets.obstacle->color = environment.obstacle;

    SceneObject& root = scene.AddObject(environment.name);
    root.Add<Atmosphere>().lighting = environment.lighting;
    AddScenery(root, environment, assets.levelSystem.CurrentLevelNumber());

    auto& setter = root.Add<EnvironmentVariableSetter>();
    setter.currentEnvVariable = assets.environment;
    setter.sceneEnvironmentVariable = std::string(environment.name);
}
