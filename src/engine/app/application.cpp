/*
 * Takes the program from launch to quit. The constructor sets up the global services and registers
 * types, RunFrame drives the systems in a fixed order, and the destructor ends the scene and the
 * class-wide state. Nearly all state lives in those systems; the object itself keeps only the
 * paused and quit flags and the draw callback. Once IsRunning is false, frames and changes of
 * pause or focus do nothing.
 */
#include "engine/app/application.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/register_types.h"
#include "engine/app/quit_signals.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/register_types.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/preferences.h"
#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/physics/register_types.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/register_types.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/register_types.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/timeline/register_types.h"
#include "engine/timeline/timeline_director.h"
#include "engine/tween/tween_task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/register_types.h"

namespace Engine {
namespace {

/// The programs are built into build/PRESET/bin.
Path BuiltInData() {
    // Starts from the executable, not the working directory: /game/build/debug/bin leads to
    // /game/data.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../../data")
        .lexically_normal();
}

void RegisterEngineTypes() {
    RegisterSceneTypes();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
    RegisterTimelineTypes();
}

void RunPhysicsStep() {
    // The callbacks come first, so that what they change counts in this same step.
    LifeCycle::FixedUpdate();
    Physics::Step(Time::Delta());
}

}  // namespace

Application::Application(const LaunchOptions& options, TypeRegistration registerTypes) {
    Log::SetVerbose(options.verbose);
    DataFolder::Mount(options.data.empty() ? BuiltInData() : options.data);
    // Throws if the host has left the seed empty.
    Random::Seed(options.seed.value());
    Screen::Resize(options.size);
    Product::SetUserFolder(options.home);
    Preferences::Open(options.home);
    RegisterEngineTypes();
    registerTypes();
}

Application::~Application() {
    // Objects must end first, because they may still use class-wide state, such as the list that a
    // ClipPlayer's seat belongs to.
    SceneLoader::Shutdown();
    ClassWideSlot::ResetAll();
}

void Application::LoadScene(const std::string& name) {
    Guarded(nullptr, [&] { SceneLoader::LoadNow(name); });
}

void Application::RunFrame(double elapsed) {
    if (!IsRunning()) return;
    Time::Advance(elapsed);
    // If broken data cuts this block short, the end-of-frame steps below it still run.
    Guarded(nullptr, [this] {
        SceneLoader::Update();

        Input::BeginFrame();
        Canvas::FitAll();
        EventSystem::ProcessInput();

        LifeCycle::RunStarts();

        Time::RunFixedSteps([] { RunPhysicsStep(); });
        // A frame rarely ends exactly on a physics step, so bodies are placed by the fraction left
        // over.
        Physics::Interpolate(Time::StepFraction());

        LifeCycle::Update();
        Scheduler::Update();
        TweenTask::UpdateAll();
        TimelineDirector::UpdateAll();

        // Clips play after the updates, so they show what those chose in this frame, and before
        // LateUpdate, which can still adjust the pose.
        ClipPlayer::UpdateAll();
        LifeCycle::LateUpdate();
        Physics::Interpolate(Time::StepFraction());  // Again, for bodies whose ancestors have moved since.
        ParticleSystem::SimulateAll();
        LayoutController::SettleAll();

        if (draw) draw();
        Graphics::FinishFrame();
    });
    Scheduler::EndFrame();
    LifeCycle::RunDestructions();
    AudioSystem::Update();
    Preferences::EndFrame();
}

void Application::SetPaused(bool paused) {
    // A repeated call changes nothing and announces nothing. The order matters: once the run has
    // ended, the flag is not touched.
    if (!IsRunning() || std::exchange(isPaused, paused) == paused) return;
    LifeCycle::AnnouncePause(paused);
    if (paused) AudioSystem::Silence();
    Preferences::Flush();
}

void Application::SetFocused(bool focused) {
    if (IsRunning()) LifeCycle::AnnounceFocus(focused);
}

void Application::Quit() {
    // The flag is set before the callbacks, so a second call, even from one of them, does nothing.
    // A failed run is marked as quit too, but skips the callbacks and the flush.
    if (std::exchange(hasQuit, true) || HasFailed()) return;
    LifeCycle::AnnounceQuit();
    Preferences::Flush();
}

bool Application::IsRunning() const {
    return !hasQuit && !Product::IsQuitRequested() && !QuitSignals::HasOneCome() && !HasFailed();
}

bool Application::HasFailed() const {
    return HasLoadFailed();
}

}  // namespace Engine
