#pragma once

#include "foundation/orvane.h"

namespace Orvane::CameraUtils {

/// Makes the camera beside it see equally wide on a screen of any shape.
class HorizontalFOVLock : public Component {
public:
    static void Reflect(Type<HorizontalFOVLock>& type);

    float HorizontalSize() const { return m_HorizontalSize; }
    void SetHorizontalSize(float size);
    /// Fits the camera to its present aspect ratio.
    void Refresh();

private:
    void Awake() override { Refresh(); }

    float m_HorizontalFoV = 45.0f;   ///< Degrees, from 1 to 175, for a perspective camera.
    float m_HorizontalSize = 10.0f;  ///< For an orthographic one.
};

}  // namespace Orvane::CameraUtils
