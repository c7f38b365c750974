/*
 * Runs layout controllers in passes until one changes nothing or the limit is reached. Enabled
 * controllers keep a seat in a shared list, which the settling of the whole UI goes through; a
 * rebuild gathers the controllers below one rectangle instead and makes them forget their last
 * result first.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/class_wide.h"
#include "engine/core/errors.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

/// A change travels at least one level of nesting a pass. The limit stops settings that fight each other.
constexpr int MAX_PASSES = 8;
/// Less than this is a rounding error of `SetSize`.
constexpr float SIZE_TOLERANCE = 0.01f;

ClassWide<ActiveList<LayoutController>> controllers;

void RepeatUntilSettled(FunctionRef<void(bool& changed)> runPass) {
    bool changed = true;
    // Clears the flag before each pass, so another one runs only if this one reports a change.
    for (int pass = 0; pass < MAX_PASSES && std::exchange(changed, false); ++pass) runPass(changed);
}

}  // namespace

void LayoutController::SettleAll() {
    RepeatUntilSettled([](bool& changed) {
        controllers->ForEach([&](LayoutController& controller) {
            Guarded(&controller, [&] { changed |= controller.Arrange(); });
        });
    });
}

void LayoutController::Rebuild(RectTransform& rect) {
    const std::vector<Ref<LayoutController>> below = rect.GetComponentsInChildren<LayoutController>();
    // Done once, before the passes: inside them, every group with children would report a change
    // each time.
    for (const Ref<LayoutController>& controller : below) controller->Invalidate();
    RepeatUntilSettled([&](bool& changed) {
        for (const Ref<LayoutController>& controller : below) {
            // These come from the hierarchy, not from the list of enabled controllers, so disabled
            // ones must be skipped here.
            if (controller->Enabled()) changed |= controller->Arrange();
        }
    });
}

void LayoutController::OnEnable() {
    // Children may have moved while this was disabled, so the old result no longer counts.
    Invalidate();
    seat.Join(controllers.Get(), *this);
}

void LayoutController::OnDisable() {
    seat.Leave();
}

void LayoutItem::Reflect(Type<LayoutItem>& type) {
    type.Field("width", &LayoutItem::width);
    type.Field("height", &LayoutItem::height);
    type.Field("grow", &LayoutItem::grow);
    type.Field("ignored", &LayoutItem::ignored);
}

void ContentFitter::Reflect(Type<ContentFitter>& type) {
    type.Base<LayoutController>();
}

bool ContentFitter::Arrange() {
    const Ref<LayoutContent> content = GetComponent<LayoutContent>();
    if (!content) return false;
    Vector2 size = GetRect().Size();
    size.y = content->PreferredHeight(size.x);
    // Without the tolerance, a rounding error could count as a change in every pass.
    if (glm::distance(size, GetRect().Size()) < SIZE_TOLERANCE) return false;
    GetRect().SetSize(size);
    return true;
}

}  // namespace Engine
