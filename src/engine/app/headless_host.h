#pragma once

#include <optional>

#include "engine/app/application.h"
#include "engine/core/event.h"

namespace Engine {

/// Runs the application with no display or sound device, at a fixed frame time and as fast as it can.
/// Its clocks and its seed are the same at every launch, so a run can be repeated exactly.
class HeadlessHost {
public:
    /// Without a home in `options`, the run has a temporary one. No scene is loaded yet.
    HeadlessHost(LaunchOptions options, TypeRegistration registerTypes);

    Application& GetApplication() { return *application; }
    double FrameTime() const { return frameTime; }

    void RunFrame();
    /// Runs the frames that fill this many seconds, or until the application ends.
    void RunSeconds(double seconds);

    Event<double> onFrameTimed;  ///< After each frame, with the processor seconds that it took.

private:
    std::optional<TemporaryFolder> temporaryHome;
    std::optional<Application> application;
    double frameTime;
};

}  // namespace Engine
