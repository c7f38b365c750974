#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

class Material;
class Painter;

/// What a UI rectangle shows, and what a touch can hit. This base shows nothing.
class Graphic : public Component {
public:
    static void Reflect(Type<Graphic>& type);

    /// Paints it, in the space of its rectangle, over its shadow if it has one.
    void Paint(Painter& painter) const;
    /// Paints the whole outline in one tint.
    virtual void PaintShape(Painter& /*painter*/, Color /*tint*/) const {}

    Color color;
    bool raycastTarget = true;
    std::shared_ptr<Material> material;  ///< Null for the plain look.
    /// Shown in place of `color`, and darker in place of the shadow's, while its control is switched off.
    std::optional<Color> disabledColor;

protected:
    virtual void PaintFace(Painter& painter, Color tint) const { PaintShape(painter, tint); }
};

}  // namespace Engine
