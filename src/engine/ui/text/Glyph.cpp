/*
 * Ties an index in one face to its advance, read at once, and to its atlas picture, made on first
 * use.
 */
#include "engine/ui/text/Glyph.h"

#include "engine/ui/text/GlyphAtlas.h"

Glyph::Glyph(const Typeface& face, unsigned index, GlyphAtlas& atlas)
    : _face(&face), _atlas(&atlas), _index(index), _advance(face.Advance(index)) {}

float Glyph::KerningAfter(const Glyph& previous) const {
    // An index has meaning only within its own face, so glyphs of two faces are not kerned.
    return _face && previous._face == _face ? _face->Kerning(previous._index, _index) : 0;
}

const Glyph::Picture& Glyph::picture() const {
    if (!_picture) _picture = _face ? _atlas->Add(_face->Outline(_index), _face->weight()) : Picture{};
    return *_picture;
}
