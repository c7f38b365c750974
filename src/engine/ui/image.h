#pragma once

#include <span>

#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;
struct HalfPlane;

/// A sprite, or without one a plain box. A sprite that has a border is drawn in nine slices.
class Image : public Graphic {
public:
    /// The way that the shown part grows. The radial fills sweep `fillArc`.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    /// At first a full turn about the centre, from the top.
    struct Arc {
        static void Reflect(Type<Arc>& type);

        Vector2 hub{0.5f};      ///< As fractions of the rectangle.
        float middle = 180.0f;  ///< Degrees clockwise from up.
        float span = 360.0f;    ///< Degrees.
    };

    static void Reflect(Type<Image>& type);

    /// The share that is shown, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void PaintShape(Painter& painter, Color tint) const override;

    std::shared_ptr<Sprite> sprite;
    Fill fill = Fill::Right;
    Arc fillArc;
    bool preserveAspect = false;
    float borderScale = 1.0f;  ///< Units to one pixel of the border; 0 stretches the sprite whole.

private:
    Rect ShownRect() const;
    /// Paints what lies between two shares of the arc at most a half apart.
    void PaintSector(Painter& painter, Color tint, float from, float to) const;
    void PaintSlices(Painter& painter, Color tint, std::span<const HalfPlane> cuts) const;

    float fillAmount = 1.0f;
};

}  // namespace Engine
