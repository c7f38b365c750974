#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/orvane.h"

namespace Engine {
class Label;
}

namespace Orvane::UI::Widgets {

/// Shows a number on its object's label, at once or by counting to it.
class CountingText : public Component {
public:
    using TextModifier = std::function<std::string(const std::string&)>;

    static void Reflect(Type<CountingText>& type);

    /// The number shown. Throws before there is one.
    double Value() const;
    void SetValue(double value);
    /// Counts from the number shown, so there has to be one.
    void CountTo(double value, float duration);
    /// Replaces the count that is running.
    void CountFromTo(double baseValue, double targetValue, float duration);
    /// Every text from now on passes through it, to gain a unit for instance.
    void SetStringModifier(TextModifier modifier) { m_StringModifier = std::move(modifier); }

    bool m_HugeMoneyMode = false;
    int m_HugeMoneyDecimals = 2;

private:
    Routine CountRoutine(double fromValue, double toValue, float duration);
    void SetText(double value);
    void SetText(const std::string& text);

    Ref<Label> m_Text;
    std::optional<double> m_CurrentValue;
    TextModifier m_StringModifier;
    RoutineHandle m_CurrentRoutine;
};

}  // namespace Orvane::UI::Widgets
