/*
 * Starts the game by installing the SDKs and the debug panel, registering all content, and only
 * then loading a scene.
 */
#include "content/game.h"

#include "content/layers.h"
#include "content/levels.h"
#include "content/platforms/platform_catalog.h"
#include "content/scenes/first_scene.h"
#include "content/shapes/gesture_templates.h"
#include "content/sounds/sounds.h"
#include "engine/scene/scenes.h"
#include "monetization/debug_panel.h"
#include "monetization/zarn_ads_manager.h"
#include "sdk/desktop_sdks.h"

void StartGame(const GameOptions& options) {
    InstallDesktopSdks(ChannelConfig::Read(options.channelFile), ZarnAdsManager::showRewarded);
    InstallDebugPanel();
    Layer::SetUpCollisions();
    RegisterGestureTemplates();
    RegisterPlatforms();
    Sounds::RegisterClips();

    // Registered ahead of the scenes in RegisterLevels, so that it is the one at index 0, which
    // Load opens.
    Scenes::Register("First", BuildFirstScene);
    RegisterLevels();
    Scenes::Load(0);
}
