#include "content/game.h"

#include "content/layers.h"
#include "content/levels.h"
#include "content/platforms/platform_catalog.h"
#include "content/scenes/first_scene.h"
#include "content/shapes/gesture_templates.h"
#include "engine/scene/scenes.h"

void StartGame(const GameOptions& /*options*/) {
    Layer::SetUpCollisions();
    RegisterGestureTemplates();
    RegisterPlatforms();

    Scenes::Register("First", BuildFirstScene);
    RegisterLevels();
    Scenes::Load(0);
}
