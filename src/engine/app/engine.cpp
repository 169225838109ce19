#include "engine/app/engine.h"

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

Engine::Engine(const EngineSettings& settings) {
    Screen::Resize(settings.screenSize);
}

Engine::~Engine() {
    World& world = Service<World>();
    world.Quit();
    Scenes::DestroyAll();
    world.FinishDestruction();
    EndRun();
}

void Engine::Step(float realSeconds) {
    World& world = Service<World>();
    RoutineRunner& routines = Service<RoutineRunner>();

    Time::BeginFrame(realSeconds);
    Input::BeginFrame();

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
}
