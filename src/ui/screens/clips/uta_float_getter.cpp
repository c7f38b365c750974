/*
 * Supplies a per-object factor that can be set through reflection, and falls back to 1, which
 * changes nothing, where the object has no such component.
 */
#include "ui/screens/clips/uta_float_getter.h"

namespace Orvane::UI::TimelineAnimations {

void UTAFloatGetter::Reflect(Type<UTAFloatGetter>& type) {
    type.Field("m_FloatParameter", &UTAFloatGetter::m_FloatParameter);
    type.Method("SetFloat", &UTAFloatGetter::SetFloat);
}

float UTAFloatGetter::MultiplierOf(const Component& component) {
    const auto getter = component.GetComponent<UTAFloatGetter>();
    return getter ? getter->GetFloat() : 1.0f;
}

}  // namespace Orvane::UI::TimelineAnimations
