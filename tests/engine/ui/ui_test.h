#pragma once

#include "support/engine_test.h"

namespace Engine {

/// A screen of 540 x 960 pixels, on which a unit of the canvas is half a pixel.
class UiTest : public EngineTest {
protected:
    static inline const Vector2 MIDDLE{270.0f, 480.0f};

    UiTest() { Spawn(R"({ "template": "ui/event_system" })"); }

    /// Shows objects, given as the items of a JSON list, on a new canvas.
    void Show(const std::string& objects) {
        Spawn(R"({ "template": "ui/canvas", "children": [)" + objects + "] }");
        RunFrames();
    }
};

}  // namespace Engine
