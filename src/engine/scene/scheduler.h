#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Engine {

/// Runs the routines and the delayed calls of all components.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void CallLater(Component& owner, std::string_view method, float seconds);
    static void CancelCalls(const Component& owner, std::string_view method);

    /// The delayed calls that are due, then the routines.
    static void Update();
    static void EndFrame();

    /// Allows for rounding, so that a wait of a whole number of frames takes just that many.
    static bool HasCome(double time, double now) { return !(time > now + 1e-6); }
};

}  // namespace Engine
