#pragma once

#include <string>

#include "engine/core/shared_variable.h"
#include "engine/scene/component.h"

/// Tells, at its first frame, whether the player is in a given A/B cohort.
class PelmoABListener : public Component {
public:
    SharedValue<std::string> currentAB;  ///< The cohort to match.
    bool debug = false;
    Event<> OnTrueMatchABAtStart;
    Event<> OnFalseMatchABAtStart;
    Event<> OnMatchEmptyAtStart;  ///< Raised ahead of the other two for a player without a cohort.

private:
    void OnFirstFrame() override;

    bool IsCohortMatched() const;
};
