#pragma once

#include <string>

#include "engine/core/files.h"
#include "engine/core/function_ref.h"
#include "engine/reflect/value.h"

namespace Engine {

/// Runs `action`, and turns what it throws into a `LoadError` that names `file`.
void WhileLoading(const std::string& file, FunctionRef<void()> action);

/// The document in a data file such as "scenes/game.json". Throws `LoadError`.
Value ReadDataFile(const std::string& file);

}  // namespace Engine
