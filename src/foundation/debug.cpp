#include "foundation/debug.h"

#include <fmt/format.h>

namespace Orvane::Debug {

void LogException(const std::exception& exception, const Object* context) {
    LogError(exception.what(), context);
}

void DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    Engine::Log::Info(fmt::format("Debug line ({}, {}, {}) to ({}, {}, {}), colour ({}, {}, {}), {} s{}",
                                  start.x, start.y, start.z, end.x, end.y, end.z, color.r, color.g, color.b,
                                  duration, depthTest ? "" : ", on top"));
}

void DrawRay(Vector3 start, Vector3 direction, Color color, float duration, bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

void Break() {
    Engine::Log::Info("Pause requested");
}

void DebugBreak() {
    Engine::Log::Info("Debugger break requested");
}

void ClearDeveloperConsole() {
    Engine::Log::Info("Developer console cleared");
}

}  // namespace Orvane::Debug
