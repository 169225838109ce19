#include "engine/app/engine.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/app/frame_clock.h"
#include "engine/app/quit_signals.h"
#include "engine/app/window.h"
#include "engine/app/world_pointer.h"
#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/haptics.h"
#include "engine/system/preferences.h"
#include "engine/system/user_folders.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"

namespace {

/// Gives the pictures, buffers and meshes of a megabyte or more pages of their own, which go back to the
/// system as soon as they are freed. Left to itself, the allocator soon serves them from the heap, where
/// each level's leave a few megabytes of holes that the process keeps.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

EngineSettings EngineSettings::ForPlayer() {
    EngineSettings settings;
    settings.display = DisplayMode::Window;
    settings.preferencesFile = UserFolders::Data() / "preferences.json";
    settings.network.allowed = true;
    settings.sound = SoundMode::Device;
    settings.vibration = true;
    settings.development = Application::kIsDebugBuild;
    return settings;
}

Engine::Engine(const EngineSettings& settings) {
    const bool windowed = settings.display == DisplayMode::Window;
    if (windowed) {
        quitSignals = std::make_unique<QuitSignals>();
        KeepLargeBlocksApart();
    }
    if (settings.display != DisplayMode::Headless) {
        Ui::OpenFonts();
        window = std::make_unique<Window>(settings);
        Graphics::Start(windowed ? Graphics::Output::Window : Graphics::Output::Offscreen);
    }

    // A window may have opened smaller than was asked, to fit the screen.
    Screen::Resize(windowed ? window->DrawableSize() : settings.screenSize);
    Ui::Start();
    Application::SetDevelopment(settings.development);
    Https::Configure(settings.network);
    if (windowed) Https::SetQuitting([this] { return QuitSignals::HasArrived() || window->IsClosing(); });
    if (!settings.preferencesFile.empty()) Preferences::Open(settings.preferencesFile);
    SoundOutput::Open(settings.sound);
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

void Engine::Run() {
    if (!quitSignals) quitSignals = std::make_unique<QuitSignals>();
    FrameClock clock;
    while (!Application::IsQuitRequested() && !QuitSignals::HasArrived()) StepInRealTime(clock);
}

void Engine::StepInRealTime(FrameClock& clock) {
    RunFrame(clock.StartFrame(), [&] { clock.WaitUntilDue(FrameRate()); });
}

void Engine::Step(float realSeconds) {
    RunFrame(realSeconds, [] {});
}

void Engine::RunFrame(float realSeconds, const std::function<void()>& waitUntilDue) {
    World& world = Service<World>();
    RoutineRunner& routines = Service<RoutineRunner>();

    if (window && window->PollEvents()) LoseFocus();
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Ui::HandleInput();
    Service<WorldPointer>().HandleInput();

    LoadOperation::FinishPending(static_cast<int>(Application::BackgroundLoadingPriority()));
    world.RunFirstFrames();

    while (Time::NextPhysicsStep()) {
        world.RunPhysicsStep();
        Physics::Simulate(Time::PhysicsStep());
    }

    world.RunFrame();
    routines.ResumeDue();
    Tweens::Advance();

    world.RunLateFrame();

    const bool visible = window && window->IsVisible();
    if (visible) Graphics::DrawFrame();
    routines.ResumeEndOfFrame();
    Graphics::EndFrame();

    world.FinishDestruction();

    SoundOutput::Update();
    Haptics::Update();
    Preferences::Update();

    // Last, so that the frame's picture reaches the screen when it is due, whatever the frame's work.
    waitUntilDue();
    if (visible) window->Present();
}

void Engine::LoseFocus() {
    Preferences::Save();
}

int Engine::FrameRate() const {
    if (Application::TargetFrameRate() > 0) return Application::TargetFrameRate();
    return window ? window->RefreshRate() : Window::kUsualRefreshRate;
}
