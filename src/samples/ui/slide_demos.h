#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/scene/rect_transform.h"
#include "foundation/orvane.h"
#include "ui/tween/tween_screen_direction.h"

namespace Orvane::Demos {

/// Makes its object a button that leaves the screen when it is clicked.
class TweenExtensionsButton : public Component {
public:
    static void Reflect(Type<TweenExtensionsButton>& type);

    Animation::Tweening::TweenScreenDirection m_Direction = Animation::Tweening::TweenScreenDirection::Down;

private:
    void Awake() override;

    void Leave();
};

/// Two pages that slide past each other, and whose first four children can be called in from the edges.
class TweenExtensionsDemo : public Component {
public:
    static void Reflect(Type<TweenExtensionsDemo>& type);

    void Move1to2();
    void Move2to1();
    void GetAll1() { GetAll(*canvas1); }
    void GetAll2() { GetAll(*canvas2); }

    Ref<RectTransform> canvas1;
    Ref<RectTransform> canvas2;
    float m_Duration = 0.5f;
    AnimationCurve m_AnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);

private:
    using Edge = Animation::Tweening::TweenScreenDirection;

    void Swap(RectTransform& leaving, Edge exit, RectTransform& coming, Edge entrance);
    static void GetAll(const RectTransform& page);
};

}  // namespace Orvane::Demos
