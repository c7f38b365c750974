#pragma once

#include "foundation/orvane.h"

namespace Orvane::UI::TimelineAnimations {

/// Scales what fill and resize clips do to its rectangle, so that a bar can grow to a score.
class UTAFloatGetter : public Component {
public:
    static void Reflect(Type<UTAFloatGetter>& type);

    /// The value on that component's object; 1 without a getter.
    static float MultiplierOf(const Component& component);

    float GetFloat() const { return m_FloatParameter; }
    void SetFloat(float f) { m_FloatParameter = f; }

    float m_FloatParameter = 1.0f;
};

}  // namespace Orvane::UI::TimelineAnimations
