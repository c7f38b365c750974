#pragma once

#include <functional>

#include "engine/render/texture.h"
#include "foundation/orvane.h"

namespace Orvane::Rendering {

/// Copies the part of the screen under its UI rectangle. The first capture fixes that part for good, and
/// every later one refills the same texture.
class ScreenshotRegion : public Component {
public:
    using Callback = std::function<void(const std::shared_ptr<Texture>&)>;

    /// Throws for a rectangle that covers no pixel.
    const std::shared_ptr<Texture>& TakeScreenshot();
    /// Captures at the end of this frame. Any component may start the routine.
    Routine TakeScreenshotWithCallback(Callback callback);

private:
    Rect MeasureOnScreen() const;

    std::shared_ptr<Texture> m_Texture;
    Rect m_ScreenshotRect;
};

}  // namespace Orvane::Rendering
