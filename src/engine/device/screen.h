#pragma once

#include "engine/core/geometry.h"

/// The surface that the game is drawn on, in pixels from the bottom left.
namespace Engine::Screen {

Vector2 Size();
float Dpi();
/// The part that no notch or system bar covers.
Rect SafeArea();

// For hosts.

void Resize(Vector2Int size);
/// The pixels that the system covers along the top and the bottom edge.
void SetSafeInsets(float top, float bottom);

}  // namespace Engine::Screen
