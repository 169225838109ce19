#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_3d.h"

namespace Brendix::LevelEndFactors {

using IntEvent = Event<int>;

/// One multiplier gate beyond the finish.
class LevelEndFactor : public Component {
public:
    std::vector<Ref<Text3D>> texts;
    Ref<Renderer> renderer;
    Ref<Collider> trigger;
    int factor = 1;
    IntEvent OnPlayerTriggered;  ///< Raised with the factor.

    int Factor() const { return factor; }
    void UpdateFactor(int value);
    void UpdateMaterial(MaterialPtr material) { renderer->SetSharedMaterial(std::move(material)); }
    void ToggleTrigger(bool active) { trigger->SetEnabled(active); }
    /// Bind it to the player's entry into the trigger.
    void PlayerTriggered() const { OnPlayerTriggered.Raise(factor); }
};

}  // namespace Brendix::LevelEndFactors
