#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "game/tollan.h"

namespace Tollan {

class ButtonEventTrigger;

/// A thick button whose body sinks onto its shadow while pressed, and clicks when let go.
class PerspectiveButton : public Component {
public:
    static void Reflect(Type<PerspectiveButton>& type);

    void Down() { SetSunk(true); }
    void Released();

    // Without these three it removes itself.
    Ref<RectTransform> body;
    Ref<Image> background;
    Ref<Shadow> shadow;
    Ref<Image> shadowFill;                     ///< Optional: fills the gap between the body and its shadow.
    float height = 0.0f;                       ///< How far the body moves; 0 for as far as the shadow lies.
    std::vector<Ref<RectTransform>> elements;  ///< Children of the body that are to stay where they are.

private:
    void Awake() override;
    void Start() override;

    void SetSunk(bool sunk);

    Ref<ButtonEventTrigger> trigger;
};

}  // namespace Tollan
