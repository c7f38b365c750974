#include "engine/app/quit_signals.h"

#include <atomic>
#include <csignal>

namespace Engine::QuitSignals {
namespace {

std::atomic<bool> hasOneCome = false;  ///< The handler may run on a thread of a driver.

}  // namespace

void Catch() {
    struct sigaction action {};
    action.sa_handler = [](int) { hasOneCome = true; };
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool HasOneCome() {
    return hasOneCome;
}

}  // namespace Engine::QuitSignals
