#pragma once

#include "engine/scene/rect_transform.h"
#include "game/tollan.h"

namespace Tollan {

class RotateZAxis : public Component {
public:
    static void Reflect(Type<RotateZAxis>& type);

    Ref<RectTransform> rt;
    float speed = 0.0f;  ///< Degrees a second.

private:
    void Update() override { rt->Rotate(Axis::FORWARD * (speed * Time::Delta())); }
};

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
