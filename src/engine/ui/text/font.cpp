/*
 * Opens a font held in memory and answers for its measures and its glyphs, in shares of the font
 * size. FreeType supplies metrics and outlines, stb_truetype the kerning, both from the same
 * bytes. An outline is traced into straight edges, which the atlas turns into a picture. Advances
 * and glyphs are kept after their first use.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <stb_truetype.h>

#include "engine/scene/resources.h"

namespace Engine {
namespace {

/// Collects an outline as straight edges.
struct Tracer {
    static constexpr int CURVE_STEPS = 8;

    static Tracer& Of(void* tracer) { return *static_cast<Tracer*>(tracer); }

    Vector2 Scaled(const FT_Vector* point) const { return Vector2(point->x, point->y) * scale; }

    void LineTo(Vector2 point) {
        edges.push_back({pen, point});
        pen = point;
    }

    // Makes `CURVE_STEPS` edges: seven from the loop and a last one that lands on `end` exactly,
    // without rounding, so that loops stay closed. The start is copied because `LineTo` moves the
    // pen.
    void CurveTo(Vector2 first, Vector2 second, Vector2 end) {
        const Vector2 start = pen;
        for (int step = 1; step < CURVE_STEPS; ++step) {
            const float t = static_cast<float>(step) / CURVE_STEPS;
            const float s = 1.0f - t;
            LineTo(s * s * s * start + 3.0f * s * t * (s * first + t * second) + t * t * t * end);
        }
        LineTo(end);
    }

    float scale;
    Vector2 pen;
    std::vector<OutlineEdge> edges;
};

// FreeType calls these for each piece of an outline and closes every contour itself, so a move
// need only set the pen. A result other than 0 would stop the walk.
constexpr FT_Outline_Funcs TRACING{
    .move_to =
        [](const FT_Vector* to, void* user) {
            Tracer::Of(user).pen = Tracer::Of(user).Scaled(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Tracer::Of(user).LineTo(Tracer::Of(user).Scaled(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::Of(user);
            // Writes a quadratic curve as the same cubic one, whose controls lie two thirds of the
            // way to the single control. From 0 by 3 to 6, they are 2 and 4.
            const Vector2 pull = tracer.Scaled(control) * 2.0f;
            tracer.CurveTo((tracer.pen + pull) / 3.0f, (tracer.Scaled(to) + pull) / 3.0f, tracer.Scaled(to));
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::Of(user);
            tracer.CurveTo(tracer.Scaled(first), tracer.Scaled(second), tracer.Scaled(to));
            return 0;
        },
};

/// Groups digits in several cultures; few faces have it.
constexpr char32_t NARROW_NO_BREAK_SPACE = U'\u202f';

}  // namespace

struct Font::Face {
    // Closes the open face along with the library. This runs before the members are destroyed, so
    // the bytes are still there.
    ~Face() { FT_Done_FreeType(library); }

    unsigned IndexOf(char32_t code) const {
        // A code that the font lacks gives index 0, its glyph for missing characters.
        return FT_Get_Char_Index(handle, code == NARROW_NO_BREAK_SPACE || code == U'\t' ? U' ' : code);
    }

    // Unscaled loading gives font units, so no size has to be set first. The slot belongs to the
    // face and is overwritten by the next load.
    FT_GlyphSlotRec& Load(unsigned index) {
        if (FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE)) throw std::runtime_error("damaged glyph");
        return *handle->glyph;
    }

    float Unit() const { return 1.0f / handle->units_per_EM; }

    std::string bytes;  ///< FreeType reads from them for as long as the face is open.
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    stbtt_fontinfo pairs{};  ///< FreeType does not read an OpenType font's kerning.
};

void Font::Reflect(Type<Font>& type) {
    type.Mark(AssetFiles("fonts", ".otf", [](const std::string&, const Path& file) {
        return std::make_shared<Font>(ReadFile(file));
    }));
}

std::shared_ptr<Font> Font::Heavy() {
    return Resources::Load<Font>("heavy");
}

Font::Font(std::string fileBytes) : face(std::make_unique<Face>()) {
    // The bytes must be in their final place before `data` is taken, for neither library copies
    // them.
    face->bytes = std::move(fileBytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(face->bytes.data());
    // Each step needs the one before, and `||` stops at the first failure. FreeType returns 0 for
    // success, stb_truetype 0 for failure.
    if (FT_Init_FreeType(&face->library) ||
        FT_New_Memory_Face(face->library, data, std::ssize(face->bytes), 0, &face->handle) ||
        !FT_IS_SCALABLE(face->handle) || !stbtt_InitFont(&face->pairs, data, 0)) {
        throw std::runtime_error("not a scalable font");
    }
    // An H is flat at the top and stands on the baseline, so its height is that of the capitals.
    capHeight = face->Load(face->IndexOf(U'H')).metrics.height * face->Unit();
}

Font::~Font() = default;

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    // In a face of 1000 units, an advance of 600 becomes 0.6.
    if (isNew) entry->second = face->Load(face->IndexOf(code)).metrics.horiAdvance * face->Unit();
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) const {
    return stbtt_GetGlyphKernAdvance(&face->pairs, face->IndexOf(first), face->IndexOf(second)) *
           face->Unit();
}

const Glyph& Font::GlyphOf(char32_t code) {
    // Codes that share a glyph, such as tab and space, share one entry. The reference handed out
    // stays good as the map grows, since rehashing does not move its elements.
    const auto [entry, isNew] = glyphs.try_emplace(face->IndexOf(code));
    if (isNew) {
        Tracer tracer{face->Unit()};
        FT_Outline_Decompose(&face->Load(entry->first).outline, &TRACING, &tracer);
        entry->second = atlas.Add(std::move(tracer.edges));
    }
    return entry->second;
}

}  // namespace Engine
