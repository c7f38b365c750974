/*
 * Checks how text is broken into lines, how tags and broken bytes are read, and what the fonts
 * contain. Shown and WidthOf both run TextLayout::Set with the shared style, so a test that
 * changes the style affects its later calls. Shown turns the letters back into a string that can
 * be compared.
 */
#include "engine/core/errors.h"
#include "engine/core/utf8.h"
#include "engine/scene/resources.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TextTest : public EngineTest {
protected:
    /// What is shown, with a bar between the lines.
    std::string Shown(std::string_view text, float width) const {
        const TextLayout layout = TextLayout::Set(text, style, {width, 1000.0f});
        std::u32string shown;
        for (std::size_t i = 0; i < layout.letters.size(); ++i) {
            // A new line is recognised by a change of height between neighbouring letters. Line
            // breaks are letters too, so they stay in the result.
            if (i > 0 && layout.letters[i].origin.y != layout.letters[i - 1].origin.y) shown += U'|';
            shown += layout.letters[i].code;
        }
        return Utf8::Encode(shown);
    }

    float WidthOf(std::string_view text) const {
        return TextLayout::Set(text, style, Vector2(INFINITY)).size.x;
    }

    TextStyle style{.fontSize = 100.0f, .lineSpacing = 1.0f, .wrap = true, .richText = true};
};

TEST_F(TextTest, WrapsAtBlanksAndHyphensAndSplitsAWordOnlyWhenItMust) {
    // Room for six n and a blank. The blank after a full line stays on that line, a no-break space
    // holds its words together, and a word of eight n is split after six.
    const float width = WidthOf("nnn nnn");
    const std::pair<std::string, std::string> cases[] = {
        {"nnn nnn nnn", "nnn nnn |nnn"},       {"n\n\nn", "n\n|\n|n"},    {"nnnn-nnnn", "nnnn-|nnnn"},
        {"n nnn\u00a0nnn", "n |nnn\u00a0nnn"}, {"nnnnnnnn", "nnnnnn|nn"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text, width), shown);
    // Even without any room, each line takes one letter, so the layout comes to an end.
    EXPECT_EQ(Shown("abc", -5.0f), "a|b|c");

    style.minFontSize = 10.0f;
    // With a smaller size allowed, the word shrinks instead of being split.
    EXPECT_EQ(Shown("nnnnnnnn", width), "nnnnnnnn");
}

TEST_F(TextTest, TagsNestAndAnythingElseIsShownAsItStands) {
    // The tags close crosswise: the outer colour ends before the size does. So c is red again but
    // still half of 100, and d has no colour of its own.
    const TextLayout layout = TextLayout::Set(
        "<color=#ff0000>a<size=50%><color=#0000ff>b</color>c</color></size>d", style, Vector2(999));
    ASSERT_EQ(layout.letters.size(), 4u);
    EXPECT_EQ(layout.letters[1].color, Colors::BLUE);
    EXPECT_EQ(layout.letters[2].color, Colors::RED);
    EXPECT_EQ(layout.letters[2].size, 50.0f);
    EXPECT_EQ(layout.letters[3].color, std::nullopt);

    for (const std::string text : {"1 < 2 > 0", "<>", "</b>", "<size=-3>", "<color=mauve>", "<b"}) {
        EXPECT_EQ(Shown(text, INFINITY), text);
    }
    // The stray byte and the cut-off sequence of two bytes each become one replacement character,
    // while the empty pair of tags vanishes.
    EXPECT_EQ(Shown("a\xff<b></b>\xe2\x82", INFINITY), "a\ufffd\ufffd");
}

TEST_F(TextTest, SlantedLettersAreKerned) {
    EXPECT_LT(WidthOf("VA"), WidthOf("V") + WidthOf("A") - 3.0f);
}

TEST_F(TextTest, BothFacesCoverTheFiveLanguages) {
    for (const char* name : {"heavy", "body"}) {
        const std::shared_ptr<Font> font = Resources::Load<Font>(name);
        const Glyph* missing = &font->GlyphOf(U'\U0010ffff');
        for (const char32_t code : Utf8::Decode("àâçéèêëîïôœùûÿÀÉÈŒäöüßÄÖÜìòáíóúñÑ¿¡«»’„“…€\u00a0\u202f")) {
            EXPECT_NE(&font->GlyphOf(code), missing) << name << " lacks " << static_cast<int>(code);
        }
    }
}

TEST_F(TextTest, ADamagedFontIsALoadErrorThatNamesTheFile) {
    // The data starts with the signature of an OpenType font, but the tables that should follow
    // are absent.
    WriteData("fonts/torn.otf", "OTTO and nothing more");
    EXPECT_THAT([] { Resources::Load<Font>("torn"); },
                testing::ThrowsMessage<LoadError>(testing::HasSubstr("fonts/torn.otf")));
}

}  // namespace
}  // namespace Engine
