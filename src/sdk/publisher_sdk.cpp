/*
 * Keeps one publisher in a service slot that owns it; Current lends a reference, which a later
 * Install would leave dangling.
 */
#include "sdk/publisher_sdk.h"

#include "engine/core/error.h"
#include "engine/core/service.h"

void PublisherSdk::Install(std::unique_ptr<PublisherSdk> sdk) {
    Service<std::unique_ptr<PublisherSdk>>() = std::move(sdk);
}

PublisherSdk& PublisherSdk::Current() {
    const auto& sdk = Service<std::unique_ptr<PublisherSdk>>();
    Require(sdk, "no publisher SDK is installed");
    return *sdk;
}
