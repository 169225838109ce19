/*
 * Subscribes the relays to four events of levelSystem on each enable, so that reference must be
 * set beforehand; ListenWhileEnabled ties each subscription to the enabled state.
 */
#include "framework/level_system_events_listener.h"

namespace BrendixCore {

void LevelSystemEventsListener::OnEnable() {
    ListenWhileEnabled(levelSystem->onLevelLoadingStarted, &LevelSystemEventsListener::RelayStarted);
    ListenWhileEnabled(levelSystem->onLevelLoadingEnded, &LevelSystemEventsListener::RelayEnded);
    ListenWhileEnabled(levelSystem->onLevelLoaded, &LevelSystemEventsListener::RelayLoaded);
    ListenWhileEnabled(levelSystem->onLevelUnloaded, &LevelSystemEventsListener::RelayUnloaded);
}

}  // namespace BrendixCore
