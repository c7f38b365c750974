/*
 * Passes log messages to the sink set by `Redirect` or, without one, prints them to stderr, and
 * counts the errors.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/object.h"

namespace Engine::Log {
namespace {

// These belong to the process, not to a run: the last errors come while a run is being torn down.
int errorCount = 0;
bool isVerbose = false;
std::function<void(const Entry&)> redirection;

// An error "No mesh" with the context "Door" prints as "error: No mesh [Door]".
void Print(const Entry& entry) {
    const char* prefix = entry.level == Level::Error     ? "error: "
                         : entry.level == Level::Warning ? "warning: "
                                                         : "";
    const std::string where = entry.context.empty() ? "" : fmt::format(" [{}]", entry.context);
    std::fputs(fmt::format("{}{}{}\n", prefix, entry.message, where).c_str(), stderr);
}

void Write(Level level, std::string_view message, const Object* context) {
    // A sink receives infos even when verbose is off. Leaving here also spares the call to
    // `Describe`.
    if (level == Level::Info && !isVerbose && !redirection) return;
    const Entry entry{level, std::string(message), context ? context->Describe() : ""};
    if (redirection) {
        redirection(entry);
    } else {
        Print(entry);
    }
}

}  // namespace

void Info(std::string_view message, const Object* context) {
    Write(Level::Info, message, context);
}

void Warning(std::string_view message, const Object* context) {
    Write(Level::Warning, message, context);
}

void Error(std::string_view message, const Object* context) {
    // Counted before it is written, so a sink that asks for `ErrorCount` finds this error
    // included.
    ++errorCount;
    Write(Level::Error, message, context);
}

int ErrorCount() {
    return errorCount;
}

void SetVerbose(bool verbose) {
    isVerbose = verbose;
}

// An empty function brings back the output to stderr.
void Redirect(std::function<void(const Entry&)> sink) {
    redirection = std::move(sink);
}

}  // namespace Engine::Log
