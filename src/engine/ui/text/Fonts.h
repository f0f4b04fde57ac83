#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/Glyph.h"

class Typeface;

// The game's type: a Latin face with a Chinese one behind it. A file that is missing or broken is an engine error,
// and the game goes on without it.
class Fonts {
public:
    static std::shared_ptr<Fonts> Load(const std::string& folder);
    static Fonts& Get();

    Fonts();
    ~Fonts();

    bool Has(char32_t character) const;
    // For a character that no face has, the first face's empty box.
    const Glyph& GlyphFor(char32_t character);

private:
    const Typeface* FaceWith(char32_t character) const;

    std::vector<std::unique_ptr<Typeface>> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unique_ptr<GlyphAtlas> _atlas;
};
