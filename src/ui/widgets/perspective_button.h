#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "ui/widgets/button_event_trigger.h"

namespace Orvane::UI::WidgetsButton {

/// A button with a depth, by which it sinks while pressed. Without a body, background and shadow it removes
/// itself.
class PerspectiveButton : public Component {
public:
    static void Reflect(Type<PerspectiveButton>& type);

    void Down() { SetDown(true); }
    virtual void Released() { SetDown(false); }

    Ref<RectTransform> body;
    Ref<Image> background;
    Ref<Image> shadowFill;  ///< Optional: fills the side in the shadow's colour.
    Ref<Shadow> shadow;
    float height = 0.0f;                       ///< Negative to sink; 0 takes the shadow's vertical distance.
    std::vector<Ref<RectTransform>> elements;  ///< They move the other way.

private:
    void Awake() override;
    void Start() override;

    void SetDown(bool isDown);

    bool m_isDown = false;
    Ref<ButtonEventTrigger> trigger;
};

}  // namespace Orvane::UI::WidgetsButton
