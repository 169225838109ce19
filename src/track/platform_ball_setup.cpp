/*
 * Finds the first entry for the current environment, hides every ball, then shows the match; with
 * no match all stay hidden.
 */
#include "track/platform_ball_setup.h"

void PlatformBallSetup::UpdateActiveBall() const {
    const std::string& environment = currentEnv.Value();
    if (environment.empty()) return;

    const auto match = std::ranges::find_if(
        ballsByEnv, [&](const BallEnvMatchData& variant) { return variant.env.Value() == environment; });
    // Hiding comes first, so a ball listed under two environments still ends up shown.
    for (const BallEnvMatchData& variant : ballsByEnv) variant.ToggleBall(false);
    if (match != ballsByEnv.end()) match->ToggleBall(true);
}
