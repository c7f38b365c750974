/*
 * Passes log messages on to the engine's log and debug shapes to its line drawer, and keeps no
 * state. The pause and break requests only log a line, so the caller runs on.
 */
#include "foundation/debug.h"

#include "engine/render/debug_lines.h"

namespace Orvane::Debug {

void LogException(const std::exception& exception, const Object* context) {
    LogError(exception.what(), context);
}

void DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    DebugLines::Draw(start, end, color, duration, depthTest);
}

// The length of direction counts: from (1,0,0) with (0,0,5) the line ends at (1,0,5).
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
