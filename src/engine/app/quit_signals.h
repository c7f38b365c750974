#pragma once

/// SIGINT and SIGTERM as a request to quit.
namespace Engine::QuitSignals {

/// For a program's start. From then on they end the application cleanly, and cut short a wait for input.
void Catch();
bool HasOneCome();

}  // namespace Engine::QuitSignals
