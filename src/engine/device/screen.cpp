/*
 * Holds the surface's size and insets in one shared record, which hosts write and the game reads.
 */
#include "engine/device/screen.h"

#include "engine/core/class_wide.h"

namespace Engine::Screen {
namespace {

constexpr float DPI = 200.0f;  ///< What a phone would have at the default size.

struct Metrics {
    Vector2Int size{1, 1};
    float topInset = 0.0f;
    float bottomInset = 0.0f;
};

ClassWide<Metrics> metrics;

}  // namespace

Vector2 Size() {
    return metrics->size;
}

float Dpi() {
    return DPI;
}

Rect SafeArea() {
    // For 1080 by 1920 pixels with insets of 100 and 50, this spans (0, 50) to (1080, 1820).
    return Rect::FromCorners({0.0f, metrics->bottomInset}, Size() - Vector2(0.0f, metrics->topInset));
}

void Resize(Vector2Int size) {
    metrics->size = glm::max(size, 1);
}

void SetSafeInsets(float top, float bottom) {
    metrics->topInset = top;
    metrics->bottomInset = bottom;
}

}  // namespace Engine::Screen
