/*
 * Starts the game in a window, unless parsing the command line already yields an exit status.
 */
#include "all_types.h"
#include "engine/app/window_host.h"

int main(int argc, char** argv) {
    Engine::LaunchOptions options;
    if (const auto status = Engine::ParseCommandLine(Engine::Program::Game, argc, argv, options))
        return *status;
    return Engine::RunInWindow(options, &RegisterAllTypes);
}
