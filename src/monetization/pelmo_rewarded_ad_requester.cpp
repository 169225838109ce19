/*
 * Asks the publisher for a rewarded video and turns its answer into one of two events.
 */
#include "monetization/pelmo_rewarded_ad_requester.h"

#include "sdk/publisher_sdk.h"

void PelmoRewardedAdRequester::RequestRewarded() {
    PublisherSdk& publisher = PublisherSdk::Current();
    if (!publisher.IsRewardedVideoAvailable()) return;

    // The video may outlast the scene that asked for it.
    const auto completion = [self = Ref(*this)](bool completed, bool isDouble) {
        // If the component is gone by then, the result is dropped and neither event is raised.
        if (self) self->OnRewardedComplete(completed, isDouble);
    };
    publisher.ShowRewardedVideo(completion, place);
}

void PelmoRewardedAdRequester::OnRewardedComplete(bool completed, bool /*isDouble*/) const {
    (completed ? OnAdCompleted : OnAdFailed).Raise();
}
