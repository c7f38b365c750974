/*
 * Drives the game in a desktop window until the application stops running. RunInWindow fills in
 * missing options, then a WindowHost ties window events to the application and loops: sleep, pump
 * events, set the clock, run a frame. Drawing comes back the other way, through a callback that
 * draws and then presents. A standard exception from setup or from the loop ends as a logged error
 * and a failing exit status.
 */
#include "engine/app/window_host.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

#include "engine/app/quit_signals.h"
#include "engine/audio/audio_system.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/render/graphics.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

/// The camera's orbit and some impulses are per frame, so a faster display must not give more frames.
constexpr auto SHORTEST_FRAME = std::chrono::nanoseconds(1'000'000'000 / 60);

// An empty XDG_DATA_HOME counts as unset. With no HOME either, the path is relative to the working
// directory.
Path DefaultHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return Path(dataHome) / "snareway";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/snareway";
}

// Seconds since the epoch, shifted by the zone's present offset: two hours east of UTC adds 7200.
double LocalTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    return std::chrono::duration<double>(now.time_since_epoch()).count() +
           static_cast<double>(local.tm_gmtoff);
}

class WindowHost : public Object {
public:
    WindowHost(const LaunchOptions& options, TypeRegistration registerTypes)
        : application(options, registerTypes) {
        window = std::make_unique<Window>(options.size);
        window->onClose.Add(this, &Product::RequestQuit);
        window->onFocus.Add(this, [this](bool focused) { application.SetFocused(focused); });
        window->onMinimize.Add(this,
                               [this](bool minimized) { application.SetPaused(isMinimized = minimized); });
        application.draw = [this] {
            Graphics::DrawToWindow();
            window->Present();
        };
    }

    int Run(const std::string& scene) {
        Culture::SetCurrent(Culture::FromEnvironment());
        AudioSystem::OpenSpeakers();
        Time::SetLocalTimestamp(LocalTimestamp());
        application.LoadScene(scene);

        Clock::time_point last = Clock::now();
        Clock::time_point due = last;
        while (application.IsRunning()) {
            std::this_thread::sleep_until(due);
            const Clock::time_point now = Clock::now();
            // Normally the next frame is due one step after the last due time, so small oversleeps
            // don't add up. After a late frame `now` wins: due at 100 ms but woken at 140, the
            // next is due at 140 rather than 116.7, so missed frames are not made up in a burst.
            due = std::max(due + SHORTEST_FRAME, now);
            window->PumpEvents();
            // Events are still pumped at the usual pace, but no frame is run or drawn.
            if (isMinimized) continue;
            Time::SetLocalTimestamp(LocalTimestamp());
            application.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        }
        application.Quit();
        return application.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
    }

private:
    // Members are destroyed in reverse order, so this must stay declared above `application`. It
    // is still null while the application is being constructed.
    std::unique_ptr<Window> window;  ///< Outlives the application, which holds GL objects.
    Application application;
    bool isMinimized = false;
};

}  // namespace

int RunInWindow(LaunchOptions options, TypeRegistration registerTypes) {
    if (options.home.empty()) options.home = DefaultHome();
    // A seed given in the options is kept, 0 included, since only an absent one is replaced.
    if (!options.seed) options.seed = std::random_device()();
    QuitSignals::Catch();
    try {
        return WindowHost(options, registerTypes).Run(options.scene);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Engine
