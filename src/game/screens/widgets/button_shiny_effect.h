#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "game/tollan.h"

namespace Tollan {

/// A shine that sweeps across a button, rests, and sweeps again.
class ButtonShinyEffect : public Component {
public:
    static void Reflect(Type<ButtonShinyEffect>& type);

    void Activate() { SetSweepsActive(true); }
    void Desactivate() { SetSweepsActive(false); }
    /// Sweeps now.
    void Trigger();
    /// Goes back to where a sweep starts.
    void Reset();

    Ref<RectTransform> element;  ///< The button. Without one, the shine destroys itself.
    std::vector<Ref<Image>> imgs;
    bool activeOnAwake = true;
    float speed = 0.0f;
    float cooldown = 0.0f;  ///< Seconds between sweeps.

private:
    void Awake() override;
    void Update() override;

    void SetSweepsActive(bool value);
    void SetImagesEnabled(bool visible);
    /// How far from the button's middle the shine is out of sight.
    float Reach() const;
    void Sweep();

    bool active = false;
    bool lerping = false;
    float timer = 0.0f;
};

}  // namespace Tollan
