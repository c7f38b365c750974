#pragma once

#include <benchmark/benchmark.h>

#include "all_types.h"
#include "engine/app/headless_host.h"

namespace Engine {

/// A headless application with an empty scene, for the length of one benchmark.
class BenchApplication : public HeadlessHost {
public:
    BenchApplication() : HeadlessHost({}, &RegisterAllTypes) {}
};

}  // namespace Engine
