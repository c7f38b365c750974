#pragma once

#include "engine/scene/rect_transform.h"
#include "game/tollan.h"

namespace Tollan {

/// Keeps one rectangle's size delta equal to another's.
class CopyRectTransform : public Component {
public:
    static void Reflect(Type<CopyRectTransform>& type);

    Ref<RectTransform> rectTransform;
    Ref<RectTransform> rectTransformToCopy;

private:
    void Update() override;
};

}  // namespace Tollan
