#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"

class GlyphAtlas;
class Texture;
class Typeface;

// One character of one face. Lengths are in ems, from the pen on the baseline.
class Glyph {
public:
    // Where its distance field lies. The texture is null for a blank.
    struct Picture {
        std::shared_ptr<Texture> texture;
        Rect ink;
        Vec2 uvOfPen{0}, uvPerEm{0};
    };

    Glyph() = default;
    Glyph(const Typeface& face, unsigned index, GlyphAtlas& atlas);

    float advance() const { return _advance; }
    float KerningAfter(const Glyph& previous) const;
    // Made at the first asking, so that a run without a screen makes none.
    const Picture& picture() const;

private:
    const Typeface* _face = nullptr;
    GlyphAtlas* _atlas = nullptr;
    unsigned _index = 0;
    float _advance = 0;
    mutable std::optional<Picture> _picture;
};
