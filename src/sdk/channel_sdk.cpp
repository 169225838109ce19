/*
 * Holds the one channel SDK in a service slot that owns it; Install has to come before Current.
 */
#include "sdk/channel_sdk.h"

#include "engine/core/error.h"
#include "engine/core/service.h"

void ChannelSdk::Install(std::unique_ptr<ChannelSdk> sdk) {
    Service<std::unique_ptr<ChannelSdk>>() = std::move(sdk);
}

ChannelSdk& ChannelSdk::Current() {
    const auto& sdk = Service<std::unique_ptr<ChannelSdk>>();
    Require(sdk, "no channel SDK is installed");
    return *sdk;
}
