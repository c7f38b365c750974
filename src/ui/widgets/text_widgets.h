#pragma once

#include "engine/ui/label.h"
#include "foundation/orvane.h"

namespace Orvane::UI::WidgetsText {

/// Shows the application's version in the first of its two labels that is set.
class VersionText : public Component {
public:
    static void Reflect(Type<VersionText>& type);

    Ref<Label> richText;
    Ref<Label> text;

private:
    void Start() override;
};

/// Shows a number, such as a slider's, in the label on its object.
class SliderText : public Component {
public:
    static void Reflect(Type<SliderText>& type);

    void SetValue(float v) const;

    int m_DecimalCount = 1;  ///< At most; trailing zeros are left out.

private:
    void Awake() override;

    Ref<Label> m_Text;
};

}  // namespace Orvane::UI::WidgetsText
