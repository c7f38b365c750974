/*
 * Fills LaunchOptions from the command line. ParseCommandLine returns an exit code when the
 * program should end at once, after help, the version or an error, and nothing when it should go
 * on. The playtest program accepts a few options more than the game.
 */
#include "engine/app/launch_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/device/device.h"

namespace Engine {
namespace {

constexpr int LARGEST_SIDE = 8192;

Vector2Int ParseSize(const std::string& text) {
    Vector2Int size;
    char extra = 0;
    // The trailing %c catches leftovers: "540x960" reads two items, "540x960p" three and "540"
    // one, and only two will do. Five digits at most keep the numbers within an int.
    const bool isWellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    // A size that clamping changes was out of range: 0x960 becomes 1x960 and is refused.
    if (!isWellFormed || size != glm::clamp(size, 1, LARGEST_SIDE)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 540x960");
    }
    return size;
}

}  // namespace

std::optional<int> ParseCommandLine(Program program, int argc, const char* const* argv,
                                    LaunchOptions& options) {
    CLI::App parser(program == Program::Game ? "Stop the crowd with traps before it reaches the finish line."
                                             : "Runs the game without a display, driven by a script.");
    parser.failure_message(CLI::FailureMessage::help);
    parser.set_version_flag("--version", Product::Name() + " " + Product::Version());
    parser.add_option("--scene", options.scene, "The scene to start in: boot, game or samples/NAME")
        ->capture_default_str();
    // The text is parsed inside the callback, so a bad size is reported like any other parse
    // error.
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); },
        "The screen, as WxH [540x960]");
    parser.add_option("--home", options.home, "The folder of the player's files");
    parser.add_option("--data", options.data, "The folder of the game's data")->check(CLI::ExistingDirectory);
    parser.add_option("--seed", options.seed, "The random seed");
    parser.add_flag("--verbose", options.verbose, "Log information, and the calls to outside services");
    if (program == Program::Playtest) {
        parser.add_option("--fps", options.framesPerSecond, "Frames a second [60]")
            ->check(CLI::Range(10, 1000));
        parser.add_flag("--allow-errors", options.allowErrors, "Succeed even if errors are logged");
        parser.add_option("script", options.script, "The script; standard input without one")
            ->check(CLI::ExistingFile);
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help, version or error message, and gives 0 for the first two.
        return parser.exit(error);
    }
    return std::nullopt;
}

}  // namespace Engine
