/*
 * Flashes an image over the screen by running its opacity along a curve, with the canvas on only
 * for that time. Calls end up in StartFlashRoutine, which stops the old flash and starts the new
 * one. The global call finds or creates the shared effect first, and the member call fills gaps
 * from the fields.
 */
#include "ui/feedback/flash_effect.h"

#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Orvane::UI::Widgets {

const AnimationCurve FlashEffect::CURVE_DEFAULT({{0, 1, 1, -1}, {1, 0, -1, 1}});

void FlashEffect::Reflect(Type<FlashEffect>& type) {
    type.Field("m_Duration", &FlashEffect::m_Duration);
    type.Field("m_Color", &FlashEffect::m_Color);
    type.Field("m_AnimationCurve", &FlashEffect::m_AnimationCurve);
    type.Field("m_Sprite", &FlashEffect::m_Sprite);
    type.Method("SimpleFlash", &FlashEffect::SimpleFlash);
    type.StaticMethod(
        "GlobalFlash", +[](float duration) { GlobalFlash(duration); });
}

void FlashEffect::GlobalFlash(float duration, std::optional<Color> color, std::optional<AnimationCurve> curve,
                              std::shared_ptr<Sprite> sprite) {
    // The new object has to be the singleton by the time Instantiate returns, since the next line
    // asks for it again.
    if (!Instance()) Instantiate(Resources::LoadTemplate("FlashEffect"));
    // Colour and curve get fixed defaults here, so the fields of the effect don't count for a
    // global flash. A missing sprite is passed on empty, and Flash then takes m_Sprite.
    Instance()->Flash(duration, color.value_or(Colors::WHITE), curve.value_or(CURVE_DEFAULT),
                      std::move(sprite));
}

void FlashEffect::StaticFlash(float duration, std::optional<Color> color, std::optional<AnimationCurve> curve,
                              std::shared_ptr<Sprite> sprite) {
    Debug::LogWarning(
        "[Flash] FlashEffect.StaticFlash method is deprecated, call FlashEffect.GlobalFlash instead");
    GlobalFlash(duration, color, std::move(curve), std::move(sprite));
}

void FlashEffect::Flash(std::optional<float> duration, std::optional<Color> color,
                        std::optional<AnimationCurve> curve, std::shared_ptr<Sprite> sprite) {
    StartFlashRoutine(duration.value_or(m_Duration), color.value_or(m_Color),
                      curve.value_or(m_AnimationCurve), sprite ? sprite : m_Sprite);
}

void FlashEffect::Awake() {
    m_Image = GetComponent<Image>();
    m_Canvas = GetComponent<Canvas>();
    m_Canvas->SetEnabled(false);
}

void FlashEffect::StartFlashRoutine(float duration, Color color, AnimationCurve curve,
                                    std::shared_ptr<Sprite> sprite) {
    // A stopped flash never reaches the line that turns the canvas off. The new one takes over the
    // canvas and sets the image afresh.
    StopFlashRoutine();
    m_FlashRoutine = StartRoutine(FlashRoutine(duration, color, std::move(curve), std::move(sprite)));
}

Routine FlashEffect::FlashRoutine(float duration, Color color, AnimationCurve curve,
                                  std::shared_ptr<Sprite> sprite) {
    m_Canvas->SetEnabled(true);
    m_Image->color = color;
    m_Image->sprite = sprite;
    // With 0.5 seconds and the default curve, the clock at 0.125 gives progress 0.25 and opacity
    // 0.75. A duration of zero still gets one frame, at the curve's end.
    for (float clock = 0.0f; clock <= duration;) {
        // Replaces the opacity of the colour that was passed in.
        m_Image->color.a = curve.Evaluate(duration > 0.0f ? clock / duration : 1.0f);
        clock += Time::Delta();
        co_await NextFrame();
    }
    m_Image->color.a = curve.Evaluate(1.0f);
    m_Canvas->SetEnabled(false);
}

}  // namespace Orvane::UI::Widgets
