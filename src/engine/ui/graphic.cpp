/*
 * Paints a graphic in two passes, an optional shifted shadow in one shade and then the face. The
 * subclass supplies the shapes, and this code chooses the colours.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/painter.h"
#include "engine/ui/shadow.h"

namespace Engine {
namespace {

constexpr Color DISABLED_SHADE{0.63f, 0.63f, 0.63f, 1.0f};

}  // namespace

void Graphic::Reflect(Type<Graphic>& type) {
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
    type.Field("material", &Graphic::material);
}

void Graphic::Paint(Painter& painter) const {
    painter.style.material = material;
    if (const Ref<Shadow> shadow = GetComponent<Shadow>(); shadow && shadow->Enabled()) {
        Color shade = disabledColor ? *disabledColor * DISABLED_SHADE : shadow->effectColor;
        // A graphic that fades out takes its shadow along.
        shade.a *= color.a;
        painter.offset = shadow->effectDistance;
        PaintShape(painter, shade);
        // Without this reset the face would be shifted as well.
        painter.offset = {};
    }
    // The disabled colour replaces the tint, but the alpha of `color` still multiplies it.
    PaintFace(painter, disabledColor ? *disabledColor * Color{1.0f, 1.0f, 1.0f, color.a} : color);
}

}  // namespace Engine
