#pragma once

#include "engine/scene/bound_event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Whether setting a control's value raises its event.
enum class Notify { Yes, No };

/// The base of the controls. A subclass that overrides a callback calls this one's too.
class Selectable : public Component, public PressHandler {
public:
    static void Reflect(Type<Selectable>& type);

    /// The control's own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it answers the player now: it is enabled and switched on, and no canvas group locks it.
    bool AcceptsInput() const;
    /// Makes it the event system's selected object.
    void Select();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Graphic> face;                   ///< What shows its state; optional.
    std::optional<Color> disabledColor;  ///< Of the face, while the control is switched off.
    bool sinks = false;                  ///< While pressed, the face drops onto its `Shadow`.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAvailability();
    void Sink();
    void Rise();
    /// Leaves its shadow where it is.
    void MoveFace(Vector2 distance);

    bool interactable = true;
    std::optional<Vector2> sunkBy;
};

}  // namespace Engine
