#pragma once

#include "engine/scene/rect_transform.h"
#include "game/tollan.h"

namespace Tollan {

/// An image that hovers above the screens for a moment, drifts to a target and destroys itself there.
class HoverImage : public Component {
public:
    static void Reflect(Type<HoverImage>& type);

    void Set(const Ref<RectTransform>& destination);

    Ref<RectTransform> self;

private:
    void Update() override;

    Routine SetOffSoon(Ref<RectTransform> destination);

    Ref<RectTransform> target;
};

}  // namespace Tollan
