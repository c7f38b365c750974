#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace Engine {

class ToggleGroup;

/// A check box or a switch.
class Toggle : public Selectable {
public:
    static void Reflect(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value, Notify notify = Notify::Yes);

    void OnPointerClick(const PointerEvent& event) override;

    Ref<Graphic> mark;        ///< Fades in while on; optional.
    Ref<RectTransform> knob;  ///< Slides to the right edge of its parent while on; optional.
    Ref<ToggleGroup> group;   ///< On an object above; optional.
    BoundEvent<bool> onValueChanged;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show(float newShown);

    bool isOn = false;
    float shown = 0.0f;  ///< Follows `isOn`, from 0 to 1.
};

/// Keeps exactly one of the toggles that name it on.
class ToggleGroup final : public Component {
public:
    /// Its toggles on active objects below it, in hierarchy order.
    std::vector<Ref<Toggle>> Toggles() const;
    /// The first of them that is on; false when none is.
    Ref<Toggle> FirstOn() const;
};

}  // namespace Engine
