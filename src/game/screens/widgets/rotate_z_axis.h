/*
 * Turns a transform about the forward axis a little each frame.
 */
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
    // Scaled by frame time: at speed 90, a frame of 0.02 seconds turns it by 1.8 degrees.
    void Update() override { rt->Rotate(Axis::FORWARD * (speed * Time::Delta())); }
};

}  // namespace Tollan
