/*
 * Keeps one set of clocks that all the functions here share. `Advance` moves them at the start of
 * a frame and adds the scaled time to `unstepped`; `RunFixedSteps` then spends that store in whole
 * physics steps, and `StepFraction` tells what is left over. They are meant to be called in that
 * order, since the fraction is a true remainder only after the steps have run.
 */
#include "engine/core/time.h"

#include "engine/core/class_wide.h"
#include "engine/core/scalar.h"

namespace Engine::Time {
namespace {

constexpr double LONGEST_FRAME = 0.1;
constexpr float LARGEST_SCALE = 100.0f;
constexpr float SHORTEST_STEP = 0.0001f;

struct Clocks {
    double now = 0.0;
    double real = 0.0;
    double localTimestamp = 0.0;
    double unstepped = 0.0;  ///< Scaled time that no physics step has covered yet.
    long frameCount = 0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    float fixedDelta = 0.02f;
};

ClassWide<Clocks> clocks;

}  // namespace

float Delta() {
    return clocks->delta;
}

float UnscaledDelta() {
    return clocks->unscaledDelta;
}

double Now() {
    return clocks->now;
}

double Real() {
    return clocks->real;
}

double LocalTimestamp() {
    return clocks->localTimestamp;
}

long FrameCount() {
    return clocks->frameCount;
}

float Scale() {
    return clocks->scale;
}

void SetScale(float scale) {
    // `Clamp` would let not-a-number through, as both of its comparisons fail, and one such scale
    // would spoil `now` for good.
    if (!std::isnan(scale)) clocks->scale = Clamp(scale, 0.0f, LARGEST_SCALE);
}

float FixedDelta() {
    return clocks->fixedDelta;
}

void SetFixedDelta(float seconds) {
    // The lower bound keeps the step above zero, on which both the division in `StepFraction` and
    // the end of the loop in `RunFixedSteps` depend.
    if (std::isfinite(seconds)) clocks->fixedDelta = std::max(seconds, SHORTEST_STEP);
}

float StepFraction() {
    return Clamp01(static_cast<float>(clocks->unstepped / clocks->fixedDelta));
}

void SetLocalTimestamp(double seconds) {
    clocks->localTimestamp = seconds;
}

void Advance(double elapsed) {
    Clocks& c = clocks.Get();
    // After a stall of 0.5 s the game moves on by 0.1 s times the scale, which limits the physics
    // steps to catch up on; `real` still gets the full 0.5.
    const double capped = std::min(elapsed, LONGEST_FRAME);
    const double scaled = capped * c.scale;
    ++c.frameCount;
    c.real += elapsed;
    c.now += scaled;
    c.unstepped += scaled;
    c.unscaledDelta = static_cast<float>(capped);
    c.delta = static_cast<float>(scaled);
}

void RunFixedSteps(FunctionRef<void()> step) {
    Clocks& c = clocks.Get();
    const float frameDelta = c.delta;
    while (c.unstepped >= c.fixedDelta) {
        // The step is paid for before it runs, so that a `step` which calls `SetFixedDelta`
        // affects the next round and not this one.
        c.unstepped -= c.fixedDelta;
        c.delta = c.fixedDelta;
        step();
    }
    c.delta = frameDelta;
}

}  // namespace Engine::Time
