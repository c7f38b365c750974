#pragma once

#include <string>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

/// UTF-8 text, sharp at any scale. It understands <b>, <u>, <color=#rrggbb> and <size=60> or <size=50%>.
class Label : public Graphic, public LayoutContent {
public:
    static void Reflect(Type<Label>& type);

    Label() { raycastTarget = false; }

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    /// The text as it is set in the rectangle now, at the size that `minFontSize` has left it.
    const TextLayout& Lines() const;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void PaintShape(Painter& painter, Color tint) const override;

    std::shared_ptr<Font> font;  ///< Null for the heavy face.
    float fontSize = 48.0f;
    float minFontSize = 0.0f;   ///< When above 0, text that does not fit shrinks as far as this.
    float lineSpacing = 1.15f;  ///< From one baseline to the next, in font sizes.
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    bool richText = true;
    float outlineWidth = 0.0f;  ///< In font sizes, up to 0.2.
    Color outlineColor = Colors::BLACK;

protected:
    void PaintFace(Painter& painter, Color tint) const override;

private:
    /// The last answer to one question about the text, with all that it depends on.
    struct Cache {
        TextStyle style;
        Vector2 room;
        std::optional<TextLayout> layout;
    };

    const TextLayout& LayOut(Cache& cache, Vector2 room) const;
    /// `grow` thickens them, in font sizes. Without `tagColors`, all have the tint.
    void PaintLetters(Painter& painter, Color tint, float grow, bool tagColors) const;

    std::string text;
    mutable Cache shown, unwrapped, measured;
};

}  // namespace Engine
