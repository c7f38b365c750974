#pragma once

#include <functional>
#include <string>

#include "engine/app/launch_options.h"

namespace Engine {

/// Registers the types of the libraries above the engine.
using TypeRegistration = void (*)();

/// One run of the program, from launch to quit. A host owns it and gives it its frames. Destroying it ends
/// every object and all class-wide state, so that another can be launched in the same process.
class Application {
public:
    /// `options` has its home and its seed filled in by the host. The scene starts empty.
    Application(const LaunchOptions& options, TypeRegistration registerTypes);
    Application(const Application&) = delete;
    ~Application();

    /// Replaces the scene at once. Broken data is logged and makes the run fail.
    void LoadScene(const std::string& name);

    /// Runs a frame that comes `elapsed` real seconds after the last.
    void RunFrame(double elapsed);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Runs the quit callbacks and stores the preferences, unless the run has failed.
    void Quit();

    /// False once it has quit, been asked to, or failed.
    bool IsRunning() const;
    /// Whether broken data has ended the run.
    bool HasFailed() const;

    std::function<void()> draw;  ///< The host's part of a frame; may be empty.

private:
    bool isPaused = false;
    bool hasQuit = false;
};

}  // namespace Engine
