/*
 * Checks the Pelmo components that link game events, scene objects and menus to the publisher's
 * services. A test launches with a channel configuration, spawns the adapter, fires events or runs
 * time, and then compares the recorded requests, the callbacks collected in heard, or what is on
 * screen. Fields such as gameStateEvents are set in the Spawn callback.
 */
#include "monetization/ads_test.h"
#include "monetization/pelmo_ab_listener.h"
#include "monetization/pelmo_ads_integration.h"
#include "monetization/pelmo_events_integration.h"
#include "monetization/pelmo_integration.h"
#include "monetization/pelmo_rewarded_ad_requester.h"
#include "monetization/pelmo_settings_menu.h"

namespace {

class PublisherAdaptersTest : public AdsTest {
protected:
    // Each call spawns a new requester and records both outcomes under the place name, so heard
    // shows which request was answered and how, and a request without an answer leaves no entry.
    void RequestRewarded(const std::string& place) {
        auto& requester = Spawn<PelmoRewardedAdRequester>();
        requester.place = place;
        Record(requester.OnAdCompleted, place + " completed");
        Record(requester.OnAdFailed, place + " failed");
        requester.RequestRewarded();
    }
};

TEST_F(PublisherAdaptersTest, GameStatesAreReportedWhileEnabled) {
    Launch({});
    auto& reporter = Spawn<PelmoEventsIntegration>([this](auto& adapter) {
        adapter.levelSystem = levels;
        adapter.gameStateEvents = events;
    });
    events->TriggerPlayEvent();
    events->TriggerWinEvent();
    events->TriggerGameOverEvent();
    // The play event after this line must leave no trace, so the list below ends with the third
    // event.
    reporter.SetEnabled(false);
    events->TriggerPlayEvent();

    EXPECT_THAT(TakeRequests(),
                ElementsAre("game started level=3", "game finished level=3 completed=true score=0",
                            "game finished level=3 completed=false score=0"));
}

TEST_F(PublisherAdaptersTest, TheInterstitialFollowsAResultAtOnceOrAfterGameTimeOrNever) {
    Launch({});
    auto& ads = Spawn<PelmoAdsIntegration>([this](auto& adapter) { adapter.gameStateEvents = events; });
    Step();
    events->TriggerWinEvent();
    EXPECT_THAT(TakeRequests(), ElementsAre("show banner", "show interstitial"));

    ads.ToggleHasInterstitialDelay(true);
    events->TriggerGameOverEvent();
    // Switching the interstitial off affects later results only: the second game over adds
    // nothing, while the one already waiting from the first still arrives.
    ads.ToggleShowInterstitialOnGameFinish(false);
    events->TriggerGameOverEvent();
    // The delay counts game time. At half speed 2.9 seconds of running are 1.45 game seconds,
    // still too early, and 3.1 are 1.55, so the request falls between the two.
    Time::SetScale(0.5f);
    Run(2.9f);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Run(0.2f);
    EXPECT_THAT(TakeRequests(), ElementsAre("show interstitial"));
}

TEST_F(PublisherAdaptersTest, ARequesterHearsTheOutcomeOfItsVideoIfItIsStillThere) {
    ChannelConfig config = ChannelWith({"double_mfzs", "pass_mfzs"});
    config.positions["pass_mfzs"].succeeds = false;
    Launch(config);
    // The first place succeeds, the second is set to fail, and the third is absent from the
    // configuration, so its requester hears neither outcome.
    for (const char* place : {"double_mfzs", "pass_mfzs", "upgrade_dj_mfzs"}) {
        RequestRewarded(place);
        Run(kVideoSeconds);
    }
    RequestRewarded("double_mfzs");
    // The requester goes away with its scene while the video is still playing. The video must then
    // end without a third entry in heard and still bring the time scale back to 1.
    ChangeScene();
    Run(kVideoSeconds);

    EXPECT_THAT(heard, ElementsAre("double_mfzs completed", "pass_mfzs failed"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PublisherAdaptersTest, TheCohortIsMatchedExactlyAndNoneCountsAsEmpty) {
    struct Case {
        std::optional<std::string> cohort;
        std::string wanted;
        std::vector<std::string> events;
    };
    // Matching is case-sensitive, so "a" fails against "A". A missing cohort first raises the
    // empty event and is then compared as "", which matches only an empty wanted value.
    const Case cases[] = {{"A", "A", {"true"}},
                          {"a", "A", {"false"}},
                          {std::nullopt, "A", {"empty", "false"}},
                          {std::nullopt, "", {"empty", "true"}}};
    for (const Case& expected : cases) {
        ChannelConfig config;
        config.cohort = expected.cohort;
        Launch(config);
        auto& listener = Spawn<PelmoABListener>();
        listener.currentAB = expected.wanted;
        Record(listener.OnTrueMatchABAtStart, "true");
        Record(listener.OnFalseMatchABAtStart, "false");
        Record(listener.OnMatchEmptyAtStart, "empty");
        // The events fire at start, so the callbacks have to be recorded before these steps. The
        // expected lists do not add up from case to case, which relies on Launch beginning with
        // heard empty.
        Step(2);
        EXPECT_EQ(heard, expected.events);
    }
}

TEST_F(PublisherAdaptersTest, TheCrossPromotionReturnsWhenThePrivacySettingsClose) {
    Launch(ChannelWith({"cross_promo"}));
    auto& menu = Spawn<PelmoSettingsMenu>();
    Step();
    EXPECT_TRUE(IsShown("cross_promo"));

    // True comes first so that the promotion is back on screen when the second pass hides it
    // again.
    for (const bool comesBack : {true, false}) {
        menu.showCrossPromoOnGdprClosed = comesBack;
        menu.HideCrossPromo();
        menu.ShowGdpr();
        EXPECT_FALSE(IsShown("cross_promo"));
        Tap(kClose);
        EXPECT_EQ(IsShown("cross_promo"), comesBack);
    }
}

TEST_F(PublisherAdaptersTest, AdaptersOnTheIntegrationsObjectGoOnReportingAfterALoad) {
    Launch(ChannelWith({}));
    Spawn<PelmoIntegration>().Object().Add<PelmoEventsIntegration>([this](PelmoEventsIntegration& reporter) {
        reporter.levelSystem = levels;
        reporter.gameStateEvents = events;
    });
    // Moves from level 3 to level 4. The single log entry expected below shows that the reporter
    // outlived the load and was not doubled by it.
    levels->LoadNextLevel(false);
    Step(2);
    events->TriggerPlayEvent();
    EXPECT_EQ(CountLogged("publisher: game started level=4"), 1);
}

}  // namespace
