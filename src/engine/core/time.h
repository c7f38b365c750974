#pragma once

#include "engine/core/function_ref.h"

/// The clocks of the run, all in seconds. They move once a frame.
namespace Engine::Time {

/// The scaled length of this frame; inside a physics step, of that step.
float Delta();
/// The length of this frame whatever the time scale.
float UnscaledDelta();
/// Scaled time since launch.
double Now();
/// Real time since launch: neither scaled nor capped.
double Real();
/// The wall clock, as seconds from 1970-01-01 00:00 to the local date and time.
double LocalTimestamp();
long FrameCount();

float Scale();
void SetScale(float scale);

/// The length of a physics step, 0.02 at launch.
float FixedDelta();
void SetFixedDelta(float seconds);
/// How far this frame lies past the last physics step, as a fraction of a step.
float StepFraction();

// For the frame loop.

void SetLocalTimestamp(double seconds);
/// Begins a frame that comes `elapsed` real seconds after the last.
void Advance(double elapsed);
/// Calls `step` once for each physics step that is due.
void RunFixedSteps(FunctionRef<void()> step);

}  // namespace Engine::Time
