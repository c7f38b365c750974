/*
 * Keeps a number and writes it to a label, either at once or step by step in a routine. Each step
 * of a count goes through SetValue, so the stored value and the text stay together. One handle
 * holds the running count, and a new count stops it first.
 */
#include "ui/feedback/counting_text.h"

#include <stdexcept>

#include "engine/ui/label.h"
#include "foundation/debug.h"
#include "foundation/text/number_extensions.h"

namespace Orvane::UI::Widgets {

void CountingText::Reflect(Type<CountingText>& type) {
    type.Field("m_HugeMoneyMode", &CountingText::m_HugeMoneyMode);
    type.Field("m_HugeMoneyDecimals", &CountingText::m_HugeMoneyDecimals);
    type.State("Value", &CountingText::Value);
    type.Method("SetValue", &CountingText::SetValue);
    type.Method("CountTo", &CountingText::CountTo);
    type.Method("CountFromTo", &CountingText::CountFromTo);
}

double CountingText::Value() const {
    if (!m_CurrentValue) throw std::logic_error("[CountingText] No value set");
    return *m_CurrentValue;
}

void CountingText::SetValue(double value) {
    m_CurrentValue = value;
    SetText(value);
}

void CountingText::CountTo(double value, float duration) {
    if (!m_CurrentValue) {
        Debug::LogError("[CountingText] No value set. Set a value first or use CountFromTo", this);
        return;
    }
    // A count that is interrupted has stored the value it reached, so the new one goes on from
    // there without a jump.
    CountFromTo(*m_CurrentValue, value, duration);
}

void CountingText::CountFromTo(double baseValue, double targetValue, float duration) {
    m_CurrentRoutine.Stop();
    m_CurrentRoutine = StartRoutine(CountRoutine(baseValue, targetValue, duration));
}

Routine CountingText::CountRoutine(double fromValue, double toValue, float duration) {
    // From 50 to 100 in 2 seconds, the clock at 0.5 gives 50 + 50 * 0.25 = 62.5. A duration of
    // zero or less skips the loop, and with it the division.
    for (float clock = 0.0f; clock < duration;) {
        SetValue(Lerp(fromValue, toValue, clock / duration));
        clock += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends before its fraction reaches 1, so the exact target is set here.
    SetValue(toValue);
}

void CountingText::SetText(double value) {
    SetText(m_HugeMoneyMode ? NumberExtensions::ToHugeMoneyString(value, m_HugeMoneyDecimals)
                            : ToText(value));
}

void CountingText::SetText(const std::string& text) {
    // Looked up at the first text, so a value can be set before any set-up of this component.
    if (!m_Text) m_Text = GetComponent<Label>();
    m_Text->SetText(m_StringModifier ? m_StringModifier(text) : text);
}

}  // namespace Orvane::UI::Widgets
