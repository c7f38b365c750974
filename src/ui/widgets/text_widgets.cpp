/*
 * Writes the version into a label once at start, and numbers into another whenever SetValue is
 * called. SetValue needs Awake to have found its label first.
 */
#include "ui/widgets/text_widgets.h"

#include <algorithm>

#include "engine/core/number_formatting.h"
#include "engine/device/device.h"

namespace Orvane::UI::WidgetsText {

void VersionText::Reflect(Type<VersionText>& type) {
    type.Field("richText", &VersionText::richText);
    type.Field("text", &VersionText::text);
}

void VersionText::Start() {
    if (const Ref<Label> label = richText ? richText : text) label->SetText("V " + Product::Version());
}

void SliderText::Reflect(Type<SliderText>& type) {
    type.Field("m_DecimalCount", &SliderText::m_DecimalCount);
    type.Method("SetValue", &SliderText::SetValue);
}

void SliderText::SetValue(float v) const {
    // A count of 2 gives the pattern "0.##". A negative count is taken as 0, as it would otherwise
    // become a huge string length.
    m_Text->SetText(FormatNumber(v, "0." + std::string(std::max(m_DecimalCount, 0), '#')));
}

void SliderText::Awake() {
    m_Text = GetComponent<Label>();
    if (!m_Text) throw std::logic_error("[SliderText] Missing Text Component or RichText Component");
}

}  // namespace Orvane::UI::WidgetsText
