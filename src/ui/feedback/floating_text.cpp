/*
 * Moves a label from a scattered start along curves, and hides it when its time is up. Float turns
 * canvas units into world units once and hands the result to the routine Fly, which calls Show in
 * each frame. Hiding the object restores the label's first colour, so that it can be used again.
 */
#include "ui/feedback/floating_text.h"

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Orvane::UI::Widgets {

void FloatingText::Float(const Transform& parent, Vector2 positionRandomness, std::string text,
                         float duration, float xTranslation, float yTranslation,
                         const AnimationCurve& alphaCurve, const AnimationCurve& scaleCurve,
                         const AnimationCurve& xCurve, const AnimationCurve& yCurve,
                         EndCallback endCallback) {
    // A finished flight has hidden the object, so a reused text must be shown again.
    GetObject().SetActive(true);
    m_UIText->SetText(std::move(text));
    const float canvasScale = GetComponentInParent<Canvas>()->ScaleFactor();
    const Vector2 scatter{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    // Each axis is scattered by itself. A randomness of 40 at a canvas scale of 2 moves the start
    // by up to 0.5 * 40 * 2 = 40 world units either way.
    const Vector2 start = Vector2(parent.Position()) + positionRandomness * scatter * canvasScale;
    const Vector2 travel = Vector2(xTranslation, yTranslation) * canvasScale;
    // The flight holds copies of the curves, so the caller's may go while it runs.
    StartRoutine(
        Fly({start, travel, duration, alphaCurve, scaleCurve, xCurve, yCurve}, std::move(endCallback)));
}

void FloatingText::SetColor(Color c) {
    m_UIText->color = c;
}

void FloatingText::Awake() {
    m_UIText = GetComponent<Label>();
    m_DefaultColor = m_UIText->color;
}

void FloatingText::OnDisable() {
    // Brings back the opacity as well, which the fade has changed. The label is missing if Awake
    // hasn't run.
    if (m_UIText) SetColor(m_DefaultColor);
}

Routine FloatingText::Fly(Flight flight, EndCallback endCallback) {
    for (float clock = 0.0f; clock <= flight.duration;) {
        Show(flight, flight.duration > 0.0f ? clock / flight.duration : 1.0f);
        clock += Time::Delta();
        co_await NextFrame();
    }
    // Hidden before the callback, which can therefore hand the text on or start it anew.
    GetObject().SetActive(false);
    if (endCallback) endCallback(*this);
}

void FloatingText::Show(const Flight& flight, float progress) {
    const Vector2 travelled{flight.x.Evaluate(progress), flight.y.Evaluate(progress)};
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vector3(flight.scale.Evaluate(progress)));
    // Each axis follows its own curve: a travel of 100 with the curve at 0.25 is 25 from the
    // start. The depth is kept.
    transform.SetPosition({flight.start + flight.travel * travelled, transform.Position().z});
    m_UIText->color.a = flight.alpha.Evaluate(progress);
}

}  // namespace Orvane::UI::Widgets
