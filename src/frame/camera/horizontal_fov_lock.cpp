/*
 * Applies a fixed horizontal extent to the camera on the same object, once on waking and again
 * whenever the size is set. A later change of aspect ratio needs another call to `Refresh`.
 */
#include "frame/camera/horizontal_fov_lock.h"

#include "engine/render/camera.h"
#include "foundation/extensions/camera_extensions.h"

namespace Orvane::CameraUtils {

void HorizontalFOVLock::Reflect(Type<HorizontalFOVLock>& type) {
    type.Field("m_HorizontalFoV", &HorizontalFOVLock::m_HorizontalFoV);
    type.Field("m_HorizontalSize", &HorizontalFOVLock::m_HorizontalSize);
    type.Method("SetHorizontalSize", &HorizontalFOVLock::SetHorizontalSize);
    type.Method("Refresh", &HorizontalFOVLock::Refresh);
}

void HorizontalFOVLock::SetHorizontalSize(float size) {
    m_HorizontalSize = size;
    Refresh();
}

// Needs a `Camera` on this object. The projection decides which of the two settings counts, so a
// new size has no visible effect on a perspective camera.
void HorizontalFOVLock::Refresh() {
    Camera& camera = *GetComponent<Camera>();
    if (camera.orthographic) {
        CameraExtensions::SetHorizontalOrthographicSize(camera, m_HorizontalSize);
    } else {
        CameraExtensions::SetHorizontalFOV(camera, m_HorizontalFoV);
    }
}

}  // namespace Orvane::CameraUtils
