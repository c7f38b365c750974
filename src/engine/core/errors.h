#pragma once

#include <stdexcept>

#include "engine/core/function_ref.h"

namespace Engine {

class Object;

/// Broken built-in data. Unlike any other exception, it ends the run: status 1, with nothing saved.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs foreign code. An exception is logged with `context`, which may be null, and goes no further.
void Guarded(const Object* context, FunctionRef<void()> action);

/// Whether `Guarded` has met a `LoadError` in this run.
bool HasLoadFailed();

}  // namespace Engine
