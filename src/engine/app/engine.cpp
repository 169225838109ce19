#include "engine/app/engine.h"

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/haptics.h"
#include "engine/system/preferences.h"
#include "engine/system/user_folders.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"

EngineSettings EngineSettings::ForPlayer() {
    EngineSettings settings;
    settings.preferencesFile = UserFolders::Data() / "preferences.json";
    settings.network.allowed = true;
    settings.vibration = true;
    settings.development = Application::kIsDebugBuild;
    return settings;
}

Engine::Engine(const EngineSettings& settings) {
    Screen::Resize(settings.screenSize);
    Ui::Start();
    Application::SetDevelopment(settings.development);
    Https::Configure(settings.network);
    if (!settings.preferencesFile.empty()) Preferences::Open(settings.preferencesFile);
    if (settings.vibration) Haptics::SetMotor(Haptics::DeviceMotor());
}

Engine::~Engine() {
    World& world = Service<World>();
    world.Quit();
    Scenes::DestroyAll();
    LoadOperation::CancelPending();
    world.FinishDestruction();
    Preferences::Save();
    EndRun();
}

void Engine::Step(float realSeconds) {
    World& world = Service<World>();
    RoutineRunner& routines = Service<RoutineRunner>();

    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Ui::HandleInput();

    LoadOperation::FinishPending();
    world.RunFirstFrames();

    while (Time::NextPhysicsStep()) {
        world.RunPhysicsStep();
    }

    world.RunFrame();
    routines.ResumeDue();
    Tweens::Advance();

    world.RunLateFrame();

    routines.ResumeEndOfFrame();
    world.FinishDestruction();

    Haptics::Update();
    Preferences::Update();
}

void Engine::LoseFocus() {
    Preferences::Save();
}
