/*
 * Base for tests of one UI element on a canvas. Place spawns the canvas and stores its child in
 * `item`, so it has to run before Get or IsShown.
 */
#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace Engine {

/// A canvas to put one rectangle on.
class CanvasItemTest : public EngineTest {
protected:
    /// Makes `item`, 200 x 100 at (30, 40), with these components and children.
    void Place(const std::string& components = "", const std::string& children = "") {
        // Both arguments are pasted between the brackets, so they are comma-separated lists
        // without brackets of their own.
        const auto canvas = Spawn(R"({ "template": "ui/canvas", "children": [{ "name": "Item",
            "rect": { "anchoredPosition": [30, 40], "sizeDelta": [200, 100] },
            "components": [)" + components +
                                  R"(], "children": [)" + children + "] }] }");
        item = canvas->GetTransform().Child(0).GetRect();
    }

    template <class T>
    T& Get() const {
        // Inactive objects are searched too, so this still works while the item is hidden.
        return *item->GetComponentInChildren<T>(Inactive::Include);
    }
    bool IsShown() const { return item->GetObject().ActiveSelf(); }

    const Vector2 HOME{30, 40};
    Ref<RectTransform> item;
};

}  // namespace Engine
