#pragma once

#include <fmt/format.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace Engine {

inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

MATCHER_P(Shows, expected, testing::PrintToString(expected)) {
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

/// A screen of 100 x 100 pixels that shows the world from -5 to 5 in x and y, on black.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::Resize({100, 100});
        camera = Spawn(R"({"position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographic": true, "backgroundColor": "#000000"}]})")
                     ->GetComponent<Camera>();
    }

    /// An object with one component, given by its fields; `object` holds the object's own keys.
    Ref<SceneObject> Add(const std::string& type, const std::string& fields, const std::string& object = "") {
        return Spawn(fmt::format(R"({{{}{} "components": [{{"type": "{}", {}}}]}})", object,
                                 object.empty() ? "" : ",", type, fields));
    }

    Ref<SceneObject> AddUnlit(const std::string& mesh, const std::string& color, const std::string& object) {
        return Add("MeshRenderer",
                   fmt::format(R"("mesh": "{}", "material": "unlit", "color": "{}")", mesh, color), object);
    }

    void Shoot() { picture = Graphics::CaptureScreen(); }

    /// In the last picture.
    Color At(float x, float y) const {
        return picture->GetPixel(FloorToInt(50 + x * 10), FloorToInt(50 + y * 10));
    }

    Ref<Camera> camera;
    std::shared_ptr<Texture> picture;
};

}  // namespace Engine
