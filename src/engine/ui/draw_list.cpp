/*
 * Flattens the canvases of one mode into steps in drawing order. `ListTree` walks each tree depth
 * first and hands every child a copy of the step, so what an object settles reaches those below it
 * but not its siblings. The steps point into the scene and must be used before it changes.
 */
#include "engine/ui/draw_list.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace Engine {
namespace {

/// Much quicker than `dynamic_cast`, for a class that has no subclasses.
template <class T>
const T* ExactCast(const Component& component) {
    static_assert(std::is_final_v<T>);
    return typeid(component) == typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

/// `step` carries what the objects above have settled.
void ListTree(const Transform& transform, DrawStep step, std::vector<DrawStep>& steps) {
    const SceneObject& object = transform.GetObject();
    if (!object.ActiveSelf()) return;

    bool masks = false;
    step.graphic = nullptr;
    for (const auto& component : object.Components()) {
        if (const auto* canvas = ExactCast<Canvas>(*component)) {
            // Tested ahead of the general check, since a disabled canvas hides its whole tree,
            // while other disabled components are merely passed over.
            if (!canvas->Enabled()) return;
            step.sortingOrder = canvas->sortingOrder.value_or(step.sortingOrder);
        } else if (!component->Enabled() || component.get() == &transform) {
            continue;
        } else if (const auto* group = ExactCast<CanvasGroup>(*component)) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
            step.alpha *= Clamp01(group->alpha);
            step.blocksRaycasts &= group->blocksRaycasts;
        } else if (ExactCast<Mask>(*component)) {
            masks = true;
        } else if (!step.graphic) {
            step.graphic = dynamic_cast<const Graphic*>(component.get());
        }
    }

    // Null for a plain transform, which then adds no steps of its own, though its children are
    // still listed.
    step.rect = ExactCast<RectTransform>(transform);
    const auto add = [&](DrawStep::Kind kind) {
        if (step.rect) steps.emplace_back(step).kind = kind;
    };
    if (step.graphic) add(DrawStep::Kind::Graphic);
    // Begun after the object's own graphic, which is therefore not cut by its own mask.
    if (masks) add(DrawStep::Kind::BeginMask);
    for (const Transform* child : transform.Children()) ListTree(*child, step, steps);
    if (masks) add(DrawStep::Kind::EndMask);
}

}  // namespace

std::vector<DrawStep> ListDrawSteps(Canvas::Mode mode) {
    std::vector<DrawStep> steps;
    for (const Canvas* canvas : Canvas::Roots()) {
        if (canvas->mode == mode) ListTree(canvas->GetTransform(), {}, steps);
    }
    if (!std::ranges::is_sorted(steps, {}, &DrawStep::sortingOrder)) {
        // Stable, so that steps of equal order keep their scene order and a mask stays around the
        // children that share its order.
        std::ranges::stable_sort(steps, {}, &DrawStep::sortingOrder);
    }
    return steps;
}

}  // namespace Engine
