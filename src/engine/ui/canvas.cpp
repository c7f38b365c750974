/*
 * Keeps a list of the awoken canvases and finds from it which are outermost and in what order.
 * Only an outermost overlay is fitted to the screen; an inner canvas takes its mode and scale from
 * its root. `Fit` runs on waking and again at each `FitAll`, which is how a canvas follows the
 * screen's size.
 */
#include "engine/ui/canvas.h"

#include "engine/core/class_wide.h"
#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas_drawing.h"

namespace Engine {
namespace {

struct Canvases {
    ActiveList<Canvas> awoken;
    CanvasDrawing drawing;
};
ClassWide<Canvases> canvases;

/// The sibling indices from the top of the scene down to it.
std::vector<int> PlaceInScene(const Canvas* canvas) {
    std::vector<int> place;
    for (Ref<Transform> at = canvas->GetTransform(); at; at = at->Parent())
        place.push_back(at->SiblingIndex());
    std::ranges::reverse(place);
    return place;
}

}  // namespace

void Canvas::Reflect(Type<Canvas>& type) {
    type.Field("mode", &Canvas::mode);
    type.Field("referenceSize", &Canvas::referenceSize);
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.State("scaleFactor", &Canvas::ScaleFactor);
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    canvases->awoken.ForEach([&](Canvas& canvas) {
        if (canvas.GetObject().ActiveInHierarchy() && &canvas.Root() == &canvas) roots.push_back(&canvas);
    });
    // Places compare index by index, so a canvas at [0, 2] comes before one at [1].
    std::ranges::sort(roots, {}, PlaceInScene);
    return roots;
}

void Canvas::FitAll() {
    canvases->awoken.ForEach([](Canvas& canvas) {
        if (canvas.GetObject().ActiveInHierarchy()) canvas.Fit();
    });
}

Canvas& Canvas::Root() {
    const Ref<Transform> parent = GetTransform().Parent();
    // The search starts at the parent, so that this canvas does not find itself.
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor() {
    if (IsWorldSpace()) return 1.0f;
    // A 540 by 1200 screen with the default reference gives ratios of 0.5 and 0.625. The smaller
    // wins, and `Fit` makes the canvas 1080 by 2400. The floors of 1 prevent a zero scale and a
    // division by zero.
    const Vector2 ratio = glm::max(Screen::Size(), 1.0f) / glm::max(Root().referenceSize, 1.0f);
    return std::min(ratio.x, ratio.y);
}

void Canvas::Awake() {
    Fit();
    seat.Join(canvases->awoken, *this);
}

void Canvas::Fit() {
    if (mode != Mode::Overlay || &Root() != this) return;
    RectTransform& rect = GetRect();
    const Vector3 scale(ScaleFactor());
    const Vector2 size = Screen::Size() / scale.x;
    const Vector3 middle(Screen::Size() * 0.5f, 0.0f);
    // A rectangle that fits already is left alone, so the setters run only after a change.
    if (rect.SizeDelta() == size && rect.LocalScale() == scale && rect.Position() == middle) return;

    rect.SetAnchorMin({});
    rect.SetAnchorMax({});
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeDelta(size);
    rect.SetLocalScale(scale);
    rect.SetPosition(middle);
}

}  // namespace Engine
