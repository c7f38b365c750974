#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

/// The run's log, on standard error. Information is printed only under `--verbose`.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string message;
    std::string context;  ///< The object concerned; may be empty.
};

void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);

/// Errors logged since the process began.
int ErrorCount();

void SetVerbose(bool verbose);

/// Sends every entry to `sink` in place of standard error; an empty one ends that. It outlasts a run.
void Redirect(std::function<void(const Entry&)> sink);

}  // namespace Engine::Log
