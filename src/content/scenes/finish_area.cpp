#include "content/scenes/finish_area.h"

#include "content/art/finish_model.h"
#include "content/game_assets.h"
#include "content/platforms/platform_catalog.h"
#include "content/platforms/sensor.h"
#include "race/position_provider.h"

using Brendix::Interactables::BasicInteractable;
using namespace Brendix::LevelEndFactors;

namespace {

/// Out of sight and out of the way until the track has been laid.
constexpr float kWaitingZ = 1000;

// The rival is never left more than 15 units behind, so this is as far as a player can get.
constexpr int kGateCount = 6;
constexpr float kGateSpacing = 3;

// Everything beyond the line counts as the line, so a rival that is carried past it is still noticed.
BasicInteractable& AddLine(SceneObject& finish, const std::string& tag) {
    constexpr float kDepth = 400;
    return AddTripwire(finish.AddChild(tag + " line", {0, 0, kDepth / 2}), {20, 200, kDepth}, {tag});
}

LevelEndFactor& BuildGate(SceneObject& object) {
    const GateModel model = AddGateModel(object, kGateSpacing);
    BasicInteractable& passage = AddTripwire(object, {kLaneWidth, 40, 0.5f}, {Tag::kPlayer});

    auto& gate = object.Add<LevelEndFactor>();
    gate.texts = {model.label};
    gate.renderer = model.frame;
    gate.trigger = object.Get<Collider>();
    passage.onTriggerEnter.Add(gate, &LevelEndFactor::PlayerTriggered);
    return gate;
}

LevelEndFactorsGenerator& AddGates(SceneObject& finish) {
    auto& gates = finish.AddChild("Gates").Add<LevelEndFactorsGenerator>();
    gates.factorTemplate = {"Gate", BuildGate};
    gates.factorCount = kGateCount;
    gates.spacing = kForward * kGateSpacing;
    gates.startOffset = -kForward * 1.5f;
    for (const std::uint32_t color : {0x43d17a, 0x2fc4e8, 0x4f86ff, 0xa66bff, 0xff5fa8, 0xffa62b}) {
        gates.materials.push_back(Material::Lit(Rgb(color)));
    }
    return gates;
}

}  // namespace

FinishArea AddFinishArea(Scene& scene) {
    SceneObject& finish = scene.AddObject("Finish", {kPlayerLane, 0, kWaitingZ});
    finish.Add<PositionProvider>().point = Assets().finishPosition;
    AddFinishModel(finish);
    for (const float lane : {kPlayerLane, kRivalLane}) {
        RunOutPlatform().Instantiate({.parent = finish, .position = Vec3(lane, 0, kWaitingZ)});
    }
    return {finish, AddLine(finish, Tag::kPlayer), AddLine(finish, Tag::kEnemy), AddGates(finish)};
}
