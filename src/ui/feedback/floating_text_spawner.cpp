/*
 * Lends texts from a pool, sends them off and takes them back when they end. Unless stacking is
 * allowed, one text floats at a time and later ones queue with their colours. The end callback of
 * a flight calls FreeText, which returns the text and spawns the next in line, so the queue moves
 * on by itself.
 */
#include "ui/feedback/floating_text_spawner.h"

#include "engine/core/random.h"

namespace Orvane::UI::Widgets {

void FloatingTextSpawner::Reflect(Type<FloatingTextSpawner>& type) {
    type.Field("m_TextTemplate", &FloatingTextSpawner::m_TextTemplate);
    type.Field("m_PoolCount", &FloatingTextSpawner::m_PoolCount);
    type.Field("m_AllowStack", &FloatingTextSpawner::m_AllowStack);
    type.Field("m_Duration", &FloatingTextSpawner::m_Duration);
    type.Field("m_XTranslation", &FloatingTextSpawner::m_XTranslation);
    type.Field("m_YTranslation", &FloatingTextSpawner::m_YTranslation);
    type.Field("m_PositionRandomness", &FloatingTextSpawner::m_PositionRandomness);
    type.Field("m_TranslationRandomness", &FloatingTextSpawner::m_TranslationRandomness);
    type.Field("m_AlphaCurve", &FloatingTextSpawner::m_AlphaCurve);
    type.Field("m_ScaleCurve", &FloatingTextSpawner::m_ScaleCurve);
    type.Field("m_XCurve", &FloatingTextSpawner::m_XCurve);
    type.Field("m_YCurve", &FloatingTextSpawner::m_YCurve);
    type.Method(
        "Spawn", +[](FloatingTextSpawner& spawner, std::string text) { spawner.Spawn(std::move(text)); });
    type.Method("Clear", &FloatingTextSpawner::Clear);
}

void FloatingTextSpawner::Spawn(std::string text, std::optional<Color> color) {
    // A request to a hidden spawner is dropped and doesn't join the queue.
    if (!GetObject().ActiveInHierarchy()) return;
    if (!m_AllowStack && m_Pool->BusyCount() > 0) {
        m_TextWaitingRoom.push_back({std::move(text), color});
        return;
    }
    const Ref<FloatingText> floating = m_Pool->PoolTake()->GetComponent<FloatingText>();
    // Only a given colour is set, as a text goes back to its own when it is hidden.
    if (color) floating->SetColor(*color);
    // The fraction is centred on zero, so the setting is the full width of the spread. A y
    // translation of 100 with a randomness of 40 gives 80 to 120.
    const float x = m_XTranslation + (Random::Fraction() - 0.5f) * m_TranslationRandomness.x;
    const float y = m_YTranslation + (Random::Fraction() - 0.5f) * m_TranslationRandomness.y;
    floating->Float(GetTransform(), m_PositionRandomness, std::move(text), m_Duration, x, y, m_AlphaCurve,
                    m_ScaleCurve, m_XCurve, m_YCurve,
                    [self = Ref<FloatingTextSpawner>(this)](FloatingText& ended) {
                        if (self) self->FreeText(ended);
                    });
}

void FloatingTextSpawner::FreeText(FloatingText& t) {
    // Has to come before the Spawn below, which looks at the busy count: with this text still out,
    // the next would go to the back of the queue and nothing would be left to call it.
    m_Pool->PoolReturn(t.GetObject());
    if (m_TextWaitingRoom.empty()) return;
    FloatingTextData next = std::move(m_TextWaitingRoom.front());
    m_TextWaitingRoom.pop_front();
    Spawn(std::move(next.Text), next.Color);
}

void FloatingTextSpawner::Clear() {
    m_TextWaitingRoom.clear();
    // There is no pool before Awake.
    if (m_Pool) m_Pool->Clear();
}

void FloatingTextSpawner::Awake() {
    m_Pool = GetObject().AddComponent<Programming::Pooling::ObjectPool>();
    m_Pool->SetPoolData(m_TextTemplate, m_PoolCount);
}

void FloatingTextSpawner::OnDisable() {
    // A text that is hidden with the spawner never ends by itself, and would hold up the line for good.
    if (!GetObject().ActiveInHierarchy()) Clear();
}

}  // namespace Orvane::UI::Widgets
