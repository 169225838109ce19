#pragma once

#include <string>

#include "engine/scene/component.h"

/// The action of a button that offers a reward for a video. With no video ready, neither event is raised.
class PelmoRewardedAdRequester : public Component {
public:
    std::string place;  ///< The ad position.
    Event<> OnAdCompleted;
    Event<> OnAdFailed;

    void RequestRewarded();
    /// Despite its name, asks at once.
    void RequestRewardedDelayed() { RequestRewarded(); }

private:
    /// `isDouble` is the publisher's, and means nothing here.
    void OnRewardedComplete(bool completed, bool isDouble) const;
};
