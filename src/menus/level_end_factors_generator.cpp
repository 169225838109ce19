/*
 * Builds a row of gates below the generator, or adopts those already there, and passes their
 * triggers on as its own events. Generate clears the old row before it lays and subscribes to the
 * new one. The first frame subscribes again, which does nothing if a row is already heard.
 */
#include "menus/level_end_factors_generator.h"

#include "framework/transform_extensions.h"

namespace Brendix::LevelEndFactors {

void LevelEndFactorsGenerator::Generate() {
    Require(!materials.empty(), "the gates need at least one material");
    Clear();
    for (int i = 0; i < factorCount; ++i) factors.emplace_back(LayGate(i));
    Subscribe();
}

void LevelEndFactorsGenerator::Clear() {
    for (const Ref<LevelEndFactor>& gate : factors) {
        // Unsubscribed before the children go, so a gate can no longer report to this row.
        if (gate) gate->OnPlayerTriggered.Remove(*this);
    }
    subscribedToFactors = false;
    factors.clear();
    TransformExtensions::ClearChildren(Object(), true);
}

void LevelEndFactorsGenerator::OnCreate() {
    if (generateAtAwake) Generate();
}

const std::vector<Ref<LevelEndFactor>>& LevelEndFactorsGenerator::Factors() {
    if (factors.empty()) factors = Object().FindAllInChildren<LevelEndFactor>();
    return factors;
}

LevelEndFactor& LevelEndFactorsGenerator::LayGate(int index) {
    LevelEndFactor& gate = factorTemplate.Instantiate({.parent = Object()});
    // Index 0 with a spacing of (0, 2, 2) stands at startOffset plus (0, 2, 2).
    gate.Object().SetLocalPosition(startOffset + spacing * static_cast<float>(index + 1));
    gate.Object().SetLocalRotation(Quat());
    gate.UpdateFactor(index + 1);
    // With three materials, index 4 takes material 1.
    gate.UpdateMaterial(materials[static_cast<std::size_t>(index) % materials.size()]);
    return gate;
}

void LevelEndFactorsGenerator::Subscribe() {
    if (subscribedToFactors) return;
    for (const Ref<LevelEndFactor>& gate : Factors()) {
        gate->OnPlayerTriggered.Add(*this, &LevelEndFactorsGenerator::OnPlayerTriggeredFactor);
    }
    // Stays false for an empty row, so a later call can still subscribe.
    subscribedToFactors = !factors.empty();
}

void LevelEndFactorsGenerator::OnPlayerTriggeredFactor(int factor) {
    if (disableAllTriggersOnFirstTrigger) {
        if (playerTriggered) return;
        for (const Ref<LevelEndFactor>& gate : factors) gate->ToggleTrigger(false);
    }
    playerTriggered = true;

    // Asked first, because a listener may clear the row.
    const bool isFirst = factor == factors.front()->Factor();
    // Ends are recognised by factor, not by identity.
    const bool isLast = factor == factors.back()->Factor();
    OnPlayerTriggered.Raise(factor);
    if (isFirst) {
        OnFirstFactorTriggered.Raise();
    } else if (isLast) {
        OnLastFactorTriggered.Raise();
    }
}

}  // namespace Brendix::LevelEndFactors
