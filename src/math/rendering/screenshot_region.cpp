/*
 * Reads a rectangle of screen pixels into a texture that the region owns and reuses. The rectangle
 * is measured on the first capture only, since the texture's size depends on it. The callback
 * variant waits for the end of the frame and then takes the same path.
 */
#include "math/rendering/screenshot_region.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace Orvane::Rendering {
namespace {

/// Not a method, as the region may be destroyed while the component that runs this lives on.
Routine CaptureAtEndOfFrame(Ref<ScreenshotRegion> region, ScreenshotRegion::Callback callback) {
    co_await EndOfFrame();
    const std::shared_ptr<Texture> texture = region->TakeScreenshot();
    // The local pointer keeps the texture alive even if the callback destroys the region.
    if (callback) callback(texture);
}

}  // namespace

const std::shared_ptr<Texture>& ScreenshotRegion::TakeScreenshot() {
    if (!m_Texture) {
        m_ScreenshotRect = MeasureOnScreen();
        m_Texture = std::make_shared<Texture>(TruncateToInt(m_ScreenshotRect.width),
                                              TruncateToInt(m_ScreenshotRect.height));
    }
    Graphics::ReadScreenPixels({TruncateToInt(m_ScreenshotRect.x), TruncateToInt(m_ScreenshotRect.y)},
                               *m_Texture);
    return m_Texture;
}

Routine ScreenshotRegion::TakeScreenshotWithCallback(Callback callback) {
    return CaptureAtEndOfFrame(this, std::move(callback));
}

Rect ScreenshotRegion::MeasureOnScreen() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    // Corners on a world-space canvas must be projected by the main camera; otherwise they are
    // taken as screen pixels already.
    const bool seenByCamera = canvas && canvas->IsWorldSpace();
    const auto toPixel = [&](Vector3 corner) {
        // Cutting the corners, not the size, keeps the edges on whole pixels: 10.7 and 20.2 give a
        // width of 10, where the cut difference would give 9.
        return glm::trunc(Vector2(seenByCamera ? Camera::Main()->WorldToScreenPoint(corner) : corner));
    };
    const auto [bottomLeft, topLeft, topRight, bottomRight] = GetRect().WorldCorners();
    return Rect::FromCorners(toPixel(bottomLeft), toPixel(topRight));
}

}  // namespace Orvane::Rendering
