#include "content/scenes/finish_area.h"

#include "content/game_assets.h"
#include "content/layers.h"
#include "content/platforms/platform_catalog.h"
#include "content/platforms/sensor.h"
#include "race/position_provider.h"

using Brendix::Interactables::BasicInteractable;

namespace {

/// Out of sight and out of the way until the track has been laid.
constexpr float kWaitingZ = 1000;

// Everything beyond the line counts as the line, so a rival that is carried past it is still noticed.
BasicInteractable& AddLine(SceneObject& finish, const std::string& tag) {
    constexpr float kDepth = 400;
    SceneObject& line = finish.AddChild(tag + " line", {0, 0, kDepth / 2});
    AddSensor(line, {20, 200, kDepth});

    auto& filter = line.Add<BasicInteractable>();
    filter.tags = {tag};
    filter.oneShotCollision = true;
    filter.destroyThisComponentOnOneCollision = false;
    return filter;
}

}  // namespace

FinishArea AddFinishArea(Scene& scene) {
    SceneObject& finish = scene.AddObject("Finish", {kPlayerLane, 0, kWaitingZ});
    finish.Add<PositionProvider>().point = Assets().finishPosition;
    for (const float lane : {kPlayerLane, kRivalLane}) {
        RunOutPlatform().Instantiate({.parent = finish, .position = Vec3(lane, 0, kWaitingZ)});
    }
    return {finish, AddLine(finish, Tag::kPlayer), AddLine(finish, Tag::kEnemy)};
}
