#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/files.h"
#include "engine/core/vector.h"

namespace Engine {

struct LaunchOptions {
    std::string scene = "boot";
    Vector2Int size{540, 960};
    Path home;  ///< Empty for the host's own choice.
    Path data;  ///< Empty for the data folder of this build.
    std::optional<std::uint64_t> seed;
    bool verbose = false;

    // Only for a headless run.
    int framesPerSecond = 60;
    bool allowErrors = false;
    Path script;  ///< Empty for standard input.
};

enum class Program { Game, Playtest };

/// Fills `options` from the command line. It returns an exit status when the program has nothing more to do:
/// after printing help or the version, or the usage for a bad option.
std::optional<int> ParseCommandLine(Program program, int argc, const char* const* argv,
                                    LaunchOptions& options);

}  // namespace Engine
