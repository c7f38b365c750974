#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/vector.h"

namespace Engine {

/// A window with an OpenGL ES 3 context. The constructors throw, in one line, when there is no display or GL.
class Window {
public:
    struct Offscreen {};

    /// A resizable window, shrunk to fit the display.
    explicit Window(Vector2Int size);
    /// A context that needs no display, for drawing into render targets.
    explicit Window(Offscreen);
    ~Window();

    /// Makes sure that a GL context is current: the window's, or else an offscreen one that lasts for the
    /// run.
    static void RequireGraphics();

    /// Passes what the player did on to `Input`, `Screen` and the events below.
    void PumpEvents();
    /// Shows what was drawn into framebuffer 0.
    void Present();

    Event<> onClose;
    Event<bool> onFocus;
    Event<bool> onMinimize;

private:
    struct Native;

    std::unique_ptr<Native> native;
};

}  // namespace Engine
