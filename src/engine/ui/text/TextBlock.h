#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

class DrawList;
class Glyph;

struct TextFormat {
    float size = 48;
    float lineSpacing = 1;
    Alignment align;
    bool wrap = false;
    bool shrink = true;
};

// In the text's units at its full size: they shrink with it.
struct TextEffects {
    float outline = 0;
    Color outlineColor{0.078f, 0.129f, 0.239f, 1};
    Vec2 shadow{0};
    std::optional<Color> shadowColor;  // the outline's, unless given
};

// A text broken into lines, with a place for each glyph.
class TextBlock {
public:
    // A side of the room that is 0 sets no limit.
    TextBlock(std::string_view markup, const TextFormat& format, Vec2 room);

    float fontSize() const { return _fontSize; }
    int lineCount() const { return _lineCount; }
    Vec2 size() const { return _extent * _fontSize; }

    // Aligned in `rect`, in the x-y plane of `matrix`. Tagged runs keep their own colour and take `color`'s alpha.
    void Draw(DrawList& list, const Mat4& matrix, const Rect& rect, Color color, const TextEffects& effects) const;

private:
    struct Character {
        char32_t code;
        const Glyph* glyph;
        std::optional<Color> color;
        float kerning;  // against the character before, in ems
        Vec2 pen{0};    // in ems from the block's top left
    };

    void Parse(std::string_view markup);
    // Places the characters in lines of at most `width` ems; false when a word had to be split for that.
    bool Break(float width);
    std::size_t LineEnd(std::size_t begin, float width, bool& splitWord) const;

    TextFormat _format;
    std::vector<Character> _characters;
    float _fontSize;
    int _lineCount = 0;
    Vec2 _extent{0};  // in ems
};
