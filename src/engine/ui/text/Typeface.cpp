/*
 * Opens a font file with FreeType and gives out its measures and outlines in ems. Glyphs are read
 * unscaled, in the font's own units, and EmsPerUnit converts them. For an outline, FreeType walks
 * the contours and calls back into a Pen, which cuts lines and curves alike into short straight
 * segments. Kerning comes from the raw "GPOS" table, read once on opening.
 */
#include "engine/ui/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/scene/Resources.h"

namespace {

constexpr float kLongestSegment = 0.03f;

// Follows an outline as the font library traces it.
struct Pen {
    float scale;
    Vec2 position{0};
    std::vector<OutlineSegment> segments;

    Vec2 ToEms(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }

    // A line or a Bézier curve of any degree.
    void Trace(std::initializer_list<const FT_Vector*> rest) {
        std::vector<Vec2> controls{position};
        float length = 0;
        for (const FT_Vector* point : rest) {
            length += glm::distance(controls.back(), ToEms(point));
            controls.push_back(ToEms(point));
        }
        // The path through the control points is at least as long as the curve, so this errs
        // towards more steps. A line of 0.1 em gets 4; one without length gets none and adds no
        // segment.
        const int steps = static_cast<int>(std::ceil(length / kLongestSegment));
        for (int step = 1; step <= steps; ++step) {
            std::vector<Vec2> points = controls;
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // De Casteljau's method: each round blends neighbours at t and drops the last point,
            // until the one left lies on the curve.
            for (; points.size() > 1; points.pop_back()) {
                for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] = Lerp(points[i], points[i + 1], t);
            }
            // The end is taken as given, not as computed, so that segments meet exactly;
            // GlyphAtlas joins them by comparing points for equality.
            const Vec2 next = step == steps ? controls.back() : points.front();
            segments.push_back({position, next});
            position = next;
        }
    }
};

// Starts a new contour, so the jump leaves no segment. The callbacks return 0 because anything
// else makes FreeType stop.
int MovePen(const FT_Vector* to, void* user) {
    Pen& pen = *static_cast<Pen*>(user);
    pen.position = pen.ToEms(to);
    return 0;
}

int TracePen(void* user, std::initializer_list<const FT_Vector*> points) {
    static_cast<Pen*>(user)->Trace(points);
    return 0;
}

std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // Without a buffer the call only reports the table's length. A font without the table ends
    // here with no bytes, and so with no kerning.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> bytes(length);
    if (FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &length) != 0) return {};
    return bytes;
}

}  // namespace

void Typeface::Closer::operator()(FT_LibraryRec_* library) const {
    // This also frees the faces opened from the library, so _face needs no release of its own.
    FT_Done_FreeType(library);
}

Typeface::Typeface(const std::string& file, float weight) : _weight(weight) {
    FT_Library library = nullptr;
    // Owned before anything can throw, so a failed font still closes the library.
    if (FT_Init_FreeType(&library) == 0) _library.reset(library);
    // Index 0 picks the first face of a collection such as a .ttc. Bitmap-only fonts are refused,
    // as they have no outlines to trace.
    if (!_library || FT_New_Face(library, Resources::FullPath(file).c_str(), 0, &_face) != 0 ||
        !FT_IS_SCALABLE(_face)) {
        throw AssetError(file + ": the font is missing or broken");
    }
    _kerning = KerningTable(ReadTable(_face, TTAG_GPOS));
}

unsigned Typeface::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(_face, character);
}

float Typeface::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &advance);
    // The weight thickens the ink on both sides: 0.01 adds 0.02 em. If the call fails the advance
    // stays 0.
    return static_cast<float>(advance) * EmsPerUnit() + 2 * _weight;
}

float Typeface::Kerning(unsigned left, unsigned right) const {
    return static_cast<float>(_kerning.Between(left, right)) * EmsPerUnit();
}

std::vector<OutlineSegment> Typeface::Outline(unsigned glyph) const {
    using Point = const FT_Vector*;
    // The shift and delta left out are zero, so points arrive in plain font units.
    static constexpr FT_Outline_Funcs kTracer{.move_to = MovePen,
                                              .line_to = [](Point to, void* pen) { return TracePen(pen, {to}); },
                                              .conic_to =
                                                  [](Point control, Point to, void* pen) {
                                                      return TracePen(pen, {control, to});
                                                  },
                                              .cubic_to =
                                                  [](Point first, Point second, Point to, void* pen) {
                                                      return TracePen(pen, {first, second, to});
                                                  }};
    Pen pen{EmsPerUnit()};
    // A failure gives no segments, the same as a blank, and GlyphAtlas makes no picture for
    // either.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    if (FT_Outline_Decompose(&_face->glyph->outline, &kTracer, &pen) != 0) return {};
    return std::move(pen.segments);
}

float Typeface::EmsPerUnit() const {
    return 1.0f / _face->units_per_EM;
}
