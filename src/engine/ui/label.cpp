/*
 * Lays out text and paints it letter by letter from glyph atlases. Layout happens on demand:
 * Lines, PreferredWidth and PreferredHeight each keep a cached result for the room they ask about,
 * and LayOut redoes it when the style or the room differs. Painting goes through PaintLetters,
 * once in a single tint for the outline or the shadow, and once with the colours from tags for the
 * face.
 */
#include "engine/ui/label.h"

#include "engine/scene/resources.h"
#include "engine/ui/painter.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

// The widest outline, in font sizes; layout and painting clamp to the same limit and so agree.
constexpr float MAX_OUTLINE = 0.2f;

// In font sizes.
constexpr float UNDERLINE_DROP = 0.18f;
constexpr float UNDERLINE_THICKNESS = 0.07f;

Quad GlyphQuad(const Glyph& glyph, Vector2 origin, float size, Color color, float grow) {
    // Glyph areas are in font sizes: one 0.5 wide is drawn 20 units wide at size 40.
    return {Rect::FromCorners(origin + glyph.area.Min() * size, origin + glyph.area.Max() * size),
            glyph.uv,
            color,
            {GlyphAtlas::REACH, grow * GlyphAtlas::RESOLUTION, 0.0f, 0.0f}};
}

/// Reaching for nothing and grown by a texel, it is solid whatever the atlas holds.
Quad UnderlineQuad(const Letter& letter, Vector2 origin, Color color, float grow) {
    const Vector2 start = origin - Vector2(0.0f, UNDERLINE_DROP * letter.size);
    const Vector2 end = start + Vector2(letter.advance, UNDERLINE_THICKNESS * letter.size);
    // The quad widens on all sides by the growth times the letter size: 0.1 at size 40 adds 4
    // units.
    return {Rect::FromCorners(start - grow * letter.size, end + grow * letter.size), {}, color, {0, 1, 0, 0}};
}

}  // namespace

void Label::Reflect(Type<Label>& type) {
    type.Base<Graphic>();
    type.Field("text", &Label::Text, &Label::SetText);
    type.Field("font", &Label::font);
    type.Field("fontSize", &Label::fontSize);
    type.Field("minFontSize", &Label::minFontSize);
    type.Field("lineSpacing", &Label::lineSpacing);
    type.Field("alignment", &Label::alignment);
    type.Field("wrap", &Label::wrap);
    type.Field("richText", &Label::richText);
    type.Field("outlineWidth", &Label::outlineWidth);
    type.Field("outlineColor", &Label::outlineColor);
    type.Method("SetText", &Label::SetText);
}

void Label::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    // The text is not part of the cache check in LayOut, so all three results must be dropped
    // here.
    shown = unwrapped = measured = {};
}

const TextLayout& Label::Lines() const {
    return LayOut(shown, GetRect().Size());
}

float Label::PreferredWidth() const {
    // With endless room no line has to wrap, so this is the natural width.
    return LayOut(unwrapped, Vector2(INFINITY)).size.x;
}

float Label::PreferredHeight(float width) const {
    // Has its own cache, since sharing one with Lines would force a new layout whenever the two
    // took turns.
    return LayOut(measured, {width, INFINITY}).size.y;
}

const TextLayout& Label::LayOut(Cache& cache, Vector2 room) const {
    // Gathers all the settings that affect layout, so public fields can be changed directly
    // without a call to clear the caches.
    TextStyle style{font,
                    fontSize,
                    minFontSize,
                    lineSpacing,
                    Clamp(outlineWidth, 0.0f, MAX_OUTLINE),
                    FractionsOf(alignment).x,
                    wrap,
                    richText};
    if (!cache.layout || cache.room != room || cache.style != style) {
        cache = {style, room, TextLayout::Set(text, style, room)};
    }
    return *cache.layout;
}

void Label::PaintShape(Painter& painter, Color tint) const {
    // Used for the shadow too, which therefore includes the outline and ignores colours from tags.
    PaintLetters(painter, tint, Clamp(outlineWidth, 0.0f, MAX_OUTLINE), false);
}

void Label::PaintFace(Painter& painter, Color tint) const {
    // All the outlines come first, or each would bite into the letter before it.
    if (outlineWidth > 0.0f) PaintShape(painter, outlineColor * Color{1.0f, 1.0f, 1.0f, tint.a});
    PaintLetters(painter, tint, 0.0f, true);
}

void Label::PaintLetters(Painter& painter, Color tint, float grow, bool tagColors) const {
    // The default applies only when no material is set.
    if (!material) painter.style.material = Resources::Load<Material>("text");
    const TextLayout& lines = Lines();
    const Rect& area = GetRect().LocalRect();
    // Letter origins count from the top left of the text block. An 80 by 20 text in a 200 by 100
    // area at the origin, with fractions of 0.5, starts at (60, 40), and adding its height gives
    // (60, 60).
    const Vector2 topLeft =
        area.Min() + (area.Size() - lines.size) * FractionsOf(alignment) + Vector2(0.0f, lines.size.y);

    for (const Letter& letter : lines.letters) {
        if (letter.IsControl()) continue;
        // A tag's colour replaces the tint but still fades with it: alpha 0.5 under a tint of
        // alpha 0.5 gives 0.25.
        const Color ink = tagColors && letter.color ? *letter.color * Color{1.0f, 1.0f, 1.0f, tint.a} : tint;
        // A glyph without a page adds no quad of its own, yet its underline is still drawn below.
        if (const Glyph& glyph = letter.font->GlyphOf(letter.code); glyph.page) {
            painter.style.texture = glyph.page;
            painter.Add(GlyphQuad(glyph, topLeft + letter.origin, letter.size, ink, grow));
        }
        if (letter.underlined) painter.Add(UnderlineQuad(letter, topLeft + letter.origin, ink, grow));
    }
}

}  // namespace Engine
