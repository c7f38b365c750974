#pragma once

#include "engine/ui/selectable.h"

namespace Engine {

/// A number set by dragging from left to right. One that is not interactable is a progress bar.
class Slider : public Selectable, public DragHandler {
public:
    static void Reflect(Type<Slider>& type);

    /// Always within the limits, and whole if it has to be.
    float GetValue() const { return Constrain(value); }
    void SetValue(float newValue, Notify notify = Notify::Yes);
    /// Where the value lies between the limits, from 0 to 1.
    float Fraction() const { return InverseLerp(minValue, maxValue, GetValue()); }

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrags() const override { return AcceptsInput(); }
    void OnDrag(const PointerEvent& event) override { FollowFinger(event); }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;    ///< Its right anchor follows the value; optional.
    Ref<RectTransform> handle;  ///< Both its anchors do; optional.
    BoundEvent<float> onValueChanged;

protected:
    void OnEnable() override;
    void LateUpdate() override { Show(); }

private:
    float Constrain(float number) const;
    void FollowFinger(const PointerEvent& event);
    void Show();

    float value = 0.0f;
};

}  // namespace Engine
