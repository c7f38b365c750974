/*
 * Moves a shine image across a rectangle and announces each sweep, which a star answers by popping
 * up. Awake builds the image and works out its travel; KeepSweeping then parks it at the start,
 * waits, and runs Sweep, which follows the curve and raises OnFinished. ShinyStar::Pop is
 * subscribed to that event.
 */
#include "ui/motion/shiny_effect.h"

#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/extensions/animation_extensions.h"

namespace Orvane::UI::Widgets {

void ShinyEffect::Reflect(Type<ShinyEffect>& type) {
    type.Field("m_Delay", &ShinyEffect::m_Delay);
    type.Field("m_Curve", &ShinyEffect::m_Curve);
    type.Field("m_ShinySprite", &ShinyEffect::m_ShinySprite);
    type.Field("m_SpriteColor", &ShinyEffect::m_SpriteColor);
    type.Field("m_SpriteAlpha", &ShinyEffect::m_SpriteAlpha);
    type.Field("m_SpriteRotation", &ShinyEffect::m_SpriteRotation);
    type.Field("m_EndEventTrigger", &ShinyEffect::m_EndEventTrigger);
}

void ShinyEffect::Awake() {
    m_EffectObject = SceneObject::CreateRect("Effect", GetTransform());
    m_EffectObject->SetLayer(GetObject().Layer());

    Image& image = m_EffectObject->AddComponent<Image>();
    image.sprite = m_ShinySprite;
    image.raycastTarget = false;
    image.color = m_SpriteColor;
    image.color.a = m_SpriteAlpha;

    const Vector2 ownSize = GetRect().Size();
    const float aspect = m_ShinySprite ? m_ShinySprite->Size().x / m_ShinySprite->Size().y : 1.0f;
    RectTransform& effect = m_EffectObject->GetRect();
    effect.SetLocalEulerAngles({0.0f, 0.0f, m_SpriteRotation});
    effect.SetSizeDelta({aspect * ownSize.y, ownSize.y});
    // The sum of both widths lets an unrotated, centred shine start and stop just outside: widths
    // of 25 and 200 give a span of 225, so x runs from -112.5 to 112.5.
    m_SpanX = effect.Size().x + ownSize.x;
}

Routine ShinyEffect::KeepSweeping() {
    while (IsActiveAndEnabled()) {
        PlaceEffect(0.0f);
        co_await Seconds(m_Delay);
        co_await Sweep();
    }
}

Routine ShinyEffect::Sweep() {
    const float duration = AnimationExtensions::GetDuration(m_Curve);
    bool hasFinished = false;
    for (float clock = 0.0f; clock < duration;) {
        clock += Time::Delta();
        PlaceEffect(m_Curve.Evaluate(clock));
        // At the default trigger of 1 this holds only if the last step overshoots the duration; if
        // it doesn't, the raise after the loop steps in.
        if (!hasFinished && clock / duration > m_EndEventTrigger) {
            hasFinished = true;
            OnFinished.Raise();
        }
        co_await NextFrame();
    }
    PlaceEffect(1.0f);
    if (!hasFinished) OnFinished.Raise();
}

void ShinyEffect::PlaceEffect(float progress) const {
    // The clock can run past the end of the curve, and a curve can leave 0 to 1; the clamp keeps
    // the shine within its span.
    m_EffectObject->GetTransform().SetLocalPosition({(Clamp01(progress) - 0.5f) * m_SpanX, 0.0f, 0.0f});
}

void ShinyStar::Reflect(Type<ShinyStar>& type) {
    type.Field("m_ShinyEffect", &ShinyStar::m_ShinyEffect);
    type.Field("m_ScaleDuration", &ShinyStar::m_ScaleDuration);
    type.Field("m_ScaleCurve", &ShinyStar::m_ScaleCurve);
}

void ShinyStar::Pop() {
    GetTransform().SetLocalScale({});
    Tweens::Scale(GetTransform(), 1.0f, m_ScaleDuration).SetEase(m_ScaleCurve);
}

}  // namespace Orvane::UI::Widgets
