/*
 * Drives the application with a fixed frame time, starting clock and default seed. The constructor
 * fills in home and seed before it creates the application, which uses both at once.
 */
#include "engine/app/headless_host.h"

#include <chrono>

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr double LAUNCH_TIMESTAMP = 1704110400.0;  ///< 2024-01-01 12:00.
constexpr std::uint64_t DEFAULT_SEED = 1;

}  // namespace

HeadlessHost::HeadlessHost(LaunchOptions options, TypeRegistration registerTypes)
    : frameTime(1.0 / options.framesPerSecond) {
    if (options.home.empty()) options.home = temporaryHome.emplace().GetPath();
    options.seed = options.seed.value_or(DEFAULT_SEED);
    application.emplace(options, registerTypes);
    Time::SetLocalTimestamp(LAUNCH_TIMESTAMP);
}

void HeadlessHost::RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    Time::SetLocalTimestamp(Time::LocalTimestamp() + frameTime);
    application->RunFrame(frameTime);
    onFrameTimed.Raise(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void HeadlessHost::RunSeconds(double seconds) {
    // The small allowance keeps rounding from adding a frame: at 60 frames a second, 0.1 seconds
    // is 6 frames even if the division lands just above 6.
    for (int left = CeilToInt(seconds / frameTime - 1e-4); left > 0 && application->IsRunning(); --left)
        RunFrame();
}

}  // namespace Engine
