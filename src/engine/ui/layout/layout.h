#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"

namespace Engine {

/// A component whose content has a size of its own.
class LayoutContent {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~LayoutContent() = default;
};

/// A component that sizes or places rectangles in the layout step of every frame.
class LayoutController : public Component {
public:
    /// Runs every enabled controller until they all agree.
    static void SettleAll();
    /// Lays out `rect` and all below it now, putting back whatever was moved by hand.
    static void Rebuild(RectTransform& rect);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Tells whether it changed anything.
    virtual bool Arrange() = 0;
    /// Makes the next `Arrange` act even if its result is the same as last time.
    virtual void Invalidate() {}

private:
    ActiveList<LayoutController>::Seat seat;
};

/// Tells the layout group above how to treat this object.
class LayoutItem final : public Component {
public:
    static void Reflect(Type<LayoutItem>& type);

    std::optional<float> width;
    std::optional<float> height;
    float grow = 0.0f;  ///< When above 0, its length is this share of the room left in its row or column.
    bool ignored = false;
};

/// Fits the height of its rectangle to the label or the layout group on it.
class ContentFitter final : public LayoutController {
public:
    static void Reflect(Type<ContentFitter>& type);

private:
    bool Arrange() override;
};

}  // namespace Engine
