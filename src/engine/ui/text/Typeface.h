#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/text/KerningTable.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// A piece of a glyph's outline.
struct OutlineSegment {
    Vec2 from, to;
};

// One font file. Glyphs are named by their index in it, and lengths are in ems.
class Typeface {
public:
    // `weight` thickens every stroke by that much on each side. Throws when the file cannot be read as a font.
    Typeface(const std::string& file, float weight);

    float weight() const { return _weight; }
    // 0, the empty box, when the face has none.
    unsigned GlyphIndex(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;
    // Closed contours, with the curves cut into short straight pieces.
    std::vector<OutlineSegment> Outline(unsigned glyph) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    float EmsPerUnit() const;

    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    FT_FaceRec_* _face = nullptr;  // ends with the library
    KerningTable _kerning;
    float _weight;
};
