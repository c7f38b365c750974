#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/build.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "foundation/orvane.h"

/// Wraps every information call, so that a release build drops it together with its arguments:
///
///     DEBUG_ONLY(Debug::LogInfoCat("Loaded ", CountLevels(), " levels"));
#define DEBUG_ONLY(...)                                                         \
    do {                                                                        \
        if constexpr (::Engine::IS_DEBUG_BUILD) static_cast<void>(__VA_ARGS__); \
    } while (false)

/// The log as the toolkit and the game use it. A message is any value that `ToText` takes; the `...Cat` forms
/// join several, and the `...Format` forms take a composite format as in `FormatText`. A log line is never
/// lost to its format: what cannot be filled is logged as written.
namespace Orvane::Debug {

struct [[nodiscard("wrap an information call in DEBUG_ONLY(...)")]] InfoCall{};

template <class T>
InfoCall LogInfo(const T& message, const Object* context = nullptr) {
    Engine::Log::Info(ToText(message), context);
    return {};
}
template <class T>
InfoCall Log(const T& message, const Object* context = nullptr) {
    return LogInfo(message, context);
}
InfoCall LogInfoCat(const auto&... values) {
    return LogInfo(JoinText(values...));
}
InfoCall LogCat(const auto&... values) {
    return LogInfoCat(values...);
}
InfoCall LogFormat(std::string_view format, const auto&... values) {
    return LogInfo(FormatTextLeniently(format, values...));
}
InfoCall LogFormat(const Object* context, std::string_view format, const auto&... values) {
    return LogInfo(FormatTextLeniently(format, values...), context);
}

void LogWarning(const auto& message, const Object* context = nullptr) {
    Engine::Log::Warning(ToText(message), context);
}
void LogWarningCat(const auto&... values) {
    LogWarning(JoinText(values...));
}
void LogWarningFormat(std::string_view format, const auto&... values) {
    LogWarning(FormatTextLeniently(format, values...));
}
void LogWarningFormat(const Object* context, std::string_view format, const auto&... values) {
    LogWarning(FormatTextLeniently(format, values...), context);
}

void LogError(const auto& message, const Object* context = nullptr) {
    Engine::Log::Error(ToText(message), context);
}
void LogErrorCat(const auto&... values) {
    LogError(JoinText(values...));
}
void LogErrorFormat(std::string_view format, const auto&... values) {
    LogError(FormatTextLeniently(format, values...));
}
void LogErrorFormat(const Object* context, std::string_view format, const auto&... values) {
    LogError(FormatTextLeniently(format, values...), context);
}

void LogException(const std::exception& exception, const Object* context = nullptr);

// Assertions are switched off in every build.
void Assert(bool /*condition*/, const auto&... /*message*/) {}
void AssertCat(bool /*condition*/, const auto&... /*values*/) {}

constexpr bool isDebugBuild() {
    return IS_DEBUG_BUILD;
}

void DrawLine(Vector3 start, Vector3 end, Color color = {}, float duration = 0.0f, bool depthTest = true);
void DrawRay(Vector3 start, Vector3 direction, Color color = {}, float duration = 0.0f,
             bool depthTest = true);

// With no editor to pause and no console to clear, these requests are written to the verbose log.
void Break();
void DebugBreak();
void ClearDeveloperConsole();

inline ClassWide<bool> developerConsoleVisible;

}  // namespace Orvane::Debug
