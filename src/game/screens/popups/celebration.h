#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

/// Celebrates a combo with its size and a word of praise.
class Celebration : public Component {
public:
    static void Reflect(Type<Celebration>& type);

    /// `max` is the size of the whole crowd.
    void UpdateCelebrationText(float count, float max);

    Ref<Label> killText;
    Ref<RectTransform> skullTransform;
    float range = 15.0f;  ///< The greatest tilt, in degrees.

private:
    void Tilt(Transform& transform) const;
};

}  // namespace Tollan
