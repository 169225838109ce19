#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "menus/level_end_factor.h"

namespace Brendix::LevelEndFactors {

/// Lays the gates x1, x2, x3... as its children, and reports the player's passage through them.
class LevelEndFactorsGenerator : public Component {
public:
    Template<LevelEndFactor> factorTemplate;
    Vec3 spacing{0, 2, 2};
    Vec3 startOffset;                    ///< The first gate stands one spacing beyond it.
    std::vector<MaterialPtr> materials;  ///< Used in turn; at least one.
    int factorCount = 25;
    bool generateAtAwake = true;  ///< Without it, gates placed by hand below the generator are heard.
    bool disableAllTriggersOnFirstTrigger = false;

    IntEvent OnPlayerTriggered;  ///< Raised with the factor of each gate passed.
    Event<> OnFirstFactorTriggered;
    Event<> OnLastFactorTriggered;

    /// Replaces every child with a new row.
    void Generate();
    void Clear();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Subscribe(); }

    const std::vector<Ref<LevelEndFactor>>& Factors();
    LevelEndFactor& LayGate(int index);
    void Subscribe();
    void OnPlayerTriggeredFactor(int factor);

    std::vector<Ref<LevelEndFactor>> factors;
    bool playerTriggered = false;
    bool subscribedToFactors = false;
};

}  // namespace Brendix::LevelEndFactors
