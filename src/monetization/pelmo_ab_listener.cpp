/*
 * Compares the player's cohort with the wanted one at the first frame and raises one event for the
 * result.
 */
#include "monetization/pelmo_ab_listener.h"

#include "engine/scene/scene_object.h"
#include "sdk/publisher_sdk.h"

void PelmoABListener::OnFirstFrame() {
    (IsCohortMatched() ? OnTrueMatchABAtStart : OnFalseMatchABAtStart).Raise();
}

bool PelmoABListener::IsCohortMatched() const {
    const std::string cohort = PublisherSdk::Current().Cohort().value_or("");
    if (debug) Log::Info("Current AB Cohort : {} , gameObject : {}", cohort, Object().Name());
    // This does not end the check: the comparison below still decides which other event follows.
    if (cohort.empty()) OnMatchEmptyAtStart.Raise();
    return cohort == currentAB.Value();
}
