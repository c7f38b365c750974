#include "engine/device/screen.h"

#include "engine/core/class_wide.h"

namespace Engine::Screen {
namespace {

struct Metrics {
    Vector2Int size{1, 1};
    float dpi = 200.0f;  ///< What a phone would have at the default size.
    float topInset = 0.0f;
    float bottomInset = 0.0f;
};

ClassWide<Metrics> metrics;

}  // namespace

int Width() {
    return metrics->size.x;
}

int Height() {
    return metrics->size.y;
}

Vector2 Size() {
    return metrics->size;
}

float Dpi() {
    return metrics->dpi;
}

Rect SafeArea() {
    return Rect::FromCorners({0.0f, metrics->bottomInset}, Size() - Vector2(0.0f, metrics->topInset));
}

void Resize(Vector2Int size) {
    metrics->size = glm::max(size, 1);
}

void SetDpi(float dpi) {
    metrics->dpi = dpi;
}

void SetSafeInsets(float top, float bottom) {
    metrics->topInset = top;
    metrics->bottomInset = bottom;
}

}  // namespace Engine::Screen
