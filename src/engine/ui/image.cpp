/*
 * Paints a sprite or a plain box, whole or in part. The fill is turned into half-planes that cut
 * the shape: one for a straight fill, two for each sector of a radial one. All ways end in
 * PaintSlices, which lays out one quad or nine and passes the same cuts along with each. Because
 * only the cuts change with the fill, the sprite is uncovered, not squeezed.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/ui/painter.h"

namespace Engine {
namespace {

/// Where the three slices of each axis begin and end. The border is left, bottom, right, top.
std::array<Vector2, 4> SliceLines(const Rect& area, Vector4 border) {
    return {area.Min(), area.Min() + Vector2(border.x, border.y), area.Max() - Vector2(border.z, border.w),
            area.Max()};
}

}  // namespace

void Image::Arc::Reflect(Type<Arc>& type) {
    type.Field("hub", &Arc::hub);
    type.Field("middle", &Arc::middle);
    type.Field("span", &Arc::span);
}

void Image::Reflect(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("fill", &Image::fill);
    type.Field("fillArc", &Image::fillArc);
    type.Field("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("borderScale", &Image::borderScale);
}

Rect Image::ShownRect() const {
    const Rect& area = GetRect().LocalRect();
    if (!preserveAspect || !sprite) return area;
    // The smaller ratio fits the sprite inside. A 50 by 50 sprite in an area of 200 by 100 has
    // ratios 4 and 2, and is shown as 100 by 100 in the centre.
    const Vector2 ratio = area.Size() / sprite->Size();
    const Vector2 half = sprite->Size() * std::min(ratio.x, ratio.y) * 0.5f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

void Image::PaintShape(Painter& painter, Color tint) const {
    painter.style.texture = sprite ? sprite->GetTexture() : nullptr;
    if (fillAmount == 0.0f) return;
    if (fillAmount == 1.0f) return PaintSlices(painter, tint, {});

    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        // Two half-planes can bound at most half a turn, so a larger fill needs a second sector.
        // On a full circle, 0.75 becomes sectors of 180 and 90 degrees that meet at share 0.5.
        PaintSector(painter, tint, 0.0f, std::min(fillAmount, 0.5f));
        if (fillAmount > 0.5f) PaintSector(painter, tint, 0.5f, fillAmount);
        return;
    }
    // A unit vector towards the growing side, such as (1, 0) for Right or (0, -1) for Down.
    const Vector2 growth((fill == Fill::Right) - (fill == Fill::Left),
                         (fill == Fill::Up) - (fill == Fill::Down));
    const Rect area = ShownRect();
    // The moving edge. For Right with a width of 200 and an amount of 0.75, it lies 50 past the
    // centre, so 150 units are shown.
    const Vector2 front = area.Center() + growth * area.Size() * (fillAmount - 0.5f);
    // The normal points back, away from the growth, towards the part that stays.
    const HalfPlane behind{-growth, glm::dot(-growth, front)};
    PaintSlices(painter, tint, {&behind, 1});
}

void Image::PaintSector(Painter& painter, Color tint, float from, float to) const {
    const float turn = fill == Fill::Clockwise ? 1.0f : -1.0f;
    const Vector2 hub = ShownRect().Min() + ShownRect().Size() * fillArc.hub;
    // Gives the half-plane on one side of the ray at that share; the sign picks the side after the
    // start or the side before the end.
    const auto side = [&](float share, float sign) {
        // Clockwise with the default arc, share 0 lies at 0 degrees, which is up, and share 0.25
        // at 90, which is right. Anticlockwise mirrors this.
        const float angle = (fillArc.middle + turn * (share - 0.5f) * fillArc.span) * DEGREES_TO_RADIANS;
        const Vector2 normal = Vector2(std::cos(angle), -std::sin(angle)) * turn * sign;
        return HalfPlane{normal, glm::dot(normal, hub)};
    };
    PaintSlices(painter, tint, std::array{side(from, 1.0f), side(to, -1.0f)});
}

void Image::PaintSlices(Painter& painter, Color tint, std::span<const HalfPlane> cuts) const {
    const Rect area = ShownRect();
    if (!sprite || sprite->border == Vector4() || borderScale <= 0.0f) {
        return painter.Add({.area = area, .color = tint}, cuts);
    }

    // In a rectangle too small for it, the border shrinks alike on both axes, which keeps corners round.
    const Vector4 border = sprite->border;
    // How often the borders fit on each axis; the floor of 1 avoids a division by zero when an
    // axis has no border.
    const Vector2 room = area.Size() / glm::max(Vector2(border.x + border.z, border.y + border.w), 1.0f);
    // Borders of 40 on each side of a 100 by 200 area give room 1.25 and 2.5. A borderScale of 2
    // is then cut to 1.25, and the left and right borders of 50 just meet.
    const auto lines = SliceLines(area, border * std::min({borderScale, room.x, room.y}));
    // The same lines as fractions of the sprite, unaffected by borderScale: a border of 10 in a
    // sprite 100 wide ends at 0.1.
    const auto uvs = SliceLines({0.0f, 0.0f, 1.0f, 1.0f}, border / Vector4(sprite->Size(), sprite->Size()));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vector2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            painter.Add({slice(lines), slice(uvs), tint}, cuts);
        }
    }
}

}  // namespace Engine
