/*
 * Drives two counters: one counts to a typed number, the other follows the takings of a sprite
 * burst. Both set a first value in Awake, because CountTo refuses to count from nothing.
 */
#include "samples/ui/counting_demos.h"

#include "engine/core/number_formatting.h"
#include "engine/core/number_parsing.h"
#include "engine/tween/tweens.h"

namespace Orvane::Demos {
namespace {

constexpr double FIRST_COUNT = 50.0;
constexpr float COLLECT_SECONDS = 0.1f;
constexpr float PUNCH = 0.5f;
constexpr float PUNCH_SECONDS = 0.12f;

}  // namespace

void DEMO_CountingText::Reflect(Type<DEMO_CountingText>& type) {
    type.Field("m_TargetValue", &DEMO_CountingText::m_TargetValue);
    type.Field("m_Duration", &DEMO_CountingText::m_Duration);
    type.Field("m_DurationText", &DEMO_CountingText::m_DurationText);
    type.Field("m_CountingText", &DEMO_CountingText::m_CountingText);
    type.Method("Go", &DEMO_CountingText::Go);
    type.Method("SetDurationText", &DEMO_CountingText::SetDurationText);
}

void DEMO_CountingText::Go() {
    m_CountingText->CountTo(ParseInt(m_TargetValue->Text()), m_Duration->GetValue());
}

void DEMO_CountingText::SetDurationText(float seconds) {
    m_DurationText->SetText(FormatNumber(seconds, "#.0s"));
}

void DEMO_CountingText::Awake() {
    m_CountingText->SetValue(FIRST_COUNT);
}

void SpriteBurstDemo::Reflect(Type<SpriteBurstDemo>& type) {
    type.Field("m_Spawner", &SpriteBurstDemo::m_Spawner);
    type.Field("m_Money", &SpriteBurstDemo::m_Money);
    type.State("m_MoneyCount", &SpriteBurstDemo::m_MoneyCount);
}

void SpriteBurstDemo::Awake() {
    m_Money->SetValue(m_MoneyCount);
    m_Spawner->OnSpriteReachedDestination.Add(this, &SpriteBurstDemo::Collect);
}

void SpriteBurstDemo::Collect(double value) {
    // The true total is kept apart from the counter, which may still be on its way. Two sprites of
    // 5 that arrive close together make the target 5 and then 10, wherever the first count had got
    // to.
    m_MoneyCount += value;
    m_Money->CountTo(m_MoneyCount, COLLECT_SECONDS);

    Transform& label = m_Money->GetTransform();
    // A punch cut short leaves the label at some odd scale. Back at 1, the next punch starts from
    // the proper size, and quick arrivals don't add up.
    label.SetLocalScale(Vector3(1.0f));
    Tweens::Kill(label);
    Tweens::PunchScale(label, Vector3(PUNCH), PUNCH_SECONDS);
}

}  // namespace Orvane::Demos
