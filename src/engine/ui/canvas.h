#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"

namespace Engine {

/// The top of a tree of UI rectangles, drawn depth first. Disabling it hides all below it. A canvas below
/// another is an ordinary rectangle of the outer one.
class Canvas final : public Component {
public:
    enum class Mode {
        Overlay,  ///< Covers the screen; its world units are screen pixels.
        World,    ///< Stands where its transform puts it, seen by the main camera. It takes no touches.
    };

    static void Reflect(Type<Canvas>& type);

    /// The outermost canvases on active objects, in scene order.
    static std::vector<Canvas*> Roots();
    /// Makes every overlay canvas cover the screen as it is now.
    static void FitAll();

    /// The outermost canvas on or above this one.
    Canvas& Root();
    bool IsWorldSpace() { return Root().mode == Mode::World; }
    /// Screen pixels to one unit of the canvas.
    float ScaleFactor();

    Mode mode = Mode::Overlay;
    /// An overlay is scaled so that this size just fits the screen, and grows along the other axis.
    Vector2 referenceSize{1080.0f, 1920.0f};
    /// A higher order is drawn later. An inner canvas with another order also escapes the masks above it.
    std::optional<int> sortingOrder;

private:
    void Awake() override;
    void Fit();

    ActiveList<Canvas>::Seat seat;
};

}  // namespace Engine
