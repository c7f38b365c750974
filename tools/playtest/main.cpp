/*
 * Runs a script, or standard input, against a headless application and turns the outcome into the
 * exit status.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "all_types.h"
#include "engine/app/quit_signals.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "playtest/session.h"

namespace {

using namespace Playtest;

int ExitStatus(bool succeeded, const LaunchOptions& options) {
    // The option waives logged errors, but not a failed command.
    return succeeded && (options.allowErrors || Log::ErrorCount() == 0) ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Returns whether every command succeeded.
bool Play(const LaunchOptions& options) {
    HeadlessHost host(options, &RegisterAllTypes);
    Application& application = host.GetApplication();
    application.LoadScene(options.scene);
    if (application.HasFailed()) return false;

    bool succeeded = true;
    try {
        std::ifstream file(options.script);
        // The session is a temporary, so it is gone before the application quits below.
        Session(host, std::cout).Run(options.script.empty() ? std::cin : file);
    } catch (const Killed&) {
        if (options.home.empty()) std::filesystem::remove_all(Product::UserFolder());  // The temporary one.
        // _Exit skips destructors and flushes no streams, so the folder has to be removed before
        // it. A home named in the options stays.
        std::_Exit(ExitStatus(!application.HasFailed(), options));
    } catch (const std::exception& error) {
        if (!application.HasFailed()) Log::Error(error.what());
        succeeded = false;
    }
    application.Quit();
    return succeeded && !application.HasFailed();
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    if (const auto status = ParseCommandLine(Program::Playtest, argc, argv, options)) return *status;
    QuitSignals::Catch();
    // Play has returned before the errors are counted, so those logged while quitting count too.
    return ExitStatus(Play(options), options);
}
