/*
 * Turns tagged text into placed glyphs and draws them. The constructor parses the text once, then
 * breaks it into lines, again at each smaller size if it has to shrink to fit. Pens and extents
 * are kept in ems, so a change of size alone moves no character; only the width in ems that Break
 * is given differs. Draw scales from ems to the node's units and lays shadow, outline and fill
 * over one another.
 */
#include "engine/ui/text/TextBlock.h"

#include <limits>

#include "engine/render/DrawList.h"
#include "engine/ui/Measurable.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Utf8.h"

namespace {

// In ems. A line is one em high, with capitals and Chinese characters in its middle.
constexpr float kBaseline = 0.83f;
constexpr float kLinePitch = 1.2f;
// Room around a glyph for its edge to fade in.
constexpr float kEdgeMargin = 0.05f;
// With the edge margin added, the widest outline ends where the field does, so a quad stays within
// its glyph's own place in the atlas.
constexpr float kWidestOutline = GlyphAtlas::kOuterReach - kEdgeMargin;
constexpr float kFitTolerance = 0.001f;

// Wrapped text is broken anew at each smaller size, down to a share of its own; beyond that its lines are scaled.
constexpr float kShrinkStep = 0.96f;
// From 48 the sizes go 46.08, 44.24 and so on. The thirtieth step, to about 14.1, is the first at
// or below 0.3 of the full size and ends the search.
constexpr float kSmallestRewrap = 0.3f;

constexpr std::string_view kOpenColor = "<color=", kCloseColor = "</color>";

// Scripts from here on are written without blanks, and break between any two characters but for these.
constexpr char32_t kFirstUnspaced = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】”’…～,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

bool MayBreakBetween(char32_t before, char32_t after) {
    // Blanks stay at the end of the line they follow, so a break comes after the last of a run.
    if (after == U' ') return false;
    if (before == U' ') return true;
    // One unspaced character of the two is enough, so Latin next to Chinese may be parted too.
    return std::max(before, after) >= kFirstUnspaced && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

// Removes a well-formed opening tag from the front of the text.
std::optional<Color> TakeColorTag(std::string_view& markup) {
    if (!markup.starts_with(kOpenColor)) return std::nullopt;
    const std::size_t end = markup.find('>');
    if (end == markup.npos) return std::nullopt;
    try {
        const Color color = ValueFormat<Color>::Parse(markup.substr(kOpenColor.size(), end - kOpenColor.size()));
        markup.remove_prefix(end + 1);
        return color;
    } catch (const std::exception&) {
        // The text is untouched here, so a malformed tag is shown as plain characters.
        return std::nullopt;
    }
}

// `spread` thickens the glyph by that many ems.
void DrawGlyph(DrawList& list, const Mat4& fromEms, const Glyph& glyph, Vec2 pen, float spread, Color color) {
    const Glyph::Picture& picture = glyph.picture();
    if (!picture.texture) return;
    const auto corner = [&](float x, float y) {
        // The value passed along is the field's at the wanted edge: 0.8 for a plain glyph, 0.16
        // for an outline of 0.2 em.
        return DrawVertex{TransformPoint(fromEms, {pen.x + x, pen.y + y, 0}),
                          picture.uvOfPen + Vec2(x, y) * picture.uvPerEm, color, GlyphAtlas::ValueAt(spread)};
    };
    const Vec2 min = picture.ink.min - (spread + kEdgeMargin), max = picture.ink.max + (spread + kEdgeMargin);
    list.AddQuad(picture.texture,
                 {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)});
}

}  // namespace

TextBlock::TextBlock(std::string_view markup, const TextFormat& format, Vec2 room)
    : _format(format), _fontSize(format.size) {
    Parse(markup);
    const bool wraps = format.wrap && room.x > 0;
    while (true) {
        // The width is in ems, so a smaller size makes the lines longer in characters.
        const bool wordsAreWhole = Break(wraps ? room.x / _fontSize : std::numeric_limits<float>::max());
        if (!format.shrink) return;
        float fit = 1;
        for (const LayoutAxis axis : {kHorizontal, kVertical}) {
            if (room[axis] > 0 && size()[axis] > room[axis] + kFitTolerance * _fontSize) {
                fit = std::min(fit, room[axis] / size()[axis]);
            }
        }
        // Unwrapped lines do not depend on the size, so one scaling fits them. Wrapped text goes
        // on shrinking while it is too large or a word is split; at the smallest size split words
        // are accepted.
        if (!wraps || (fit == 1 && wordsAreWhole) || _fontSize <= format.size * kSmallestRewrap) {
            _fontSize *= fit;
            return;
        }
        _fontSize *= kShrinkStep;
    }
}

void TextBlock::Draw(DrawList& list, const Mat4& matrix, const Rect& rect, Color color,
                     const TextEffects& effects) const {
    // Empty space is shared out by the alignment, from the left and from the top. It is negative
    // where text that may not shrink overflows.
    const Vec2 spare = (rect.size() - size()) * _format.align.share;
    const Vec3 origin(rect.min.x + spare.x, rect.max.y - spare.y, 0);
    const Mat4 fromEms = matrix * Compose(origin, kNoRotation, Vec3(_fontSize));
    // Divided by the full size, not the shrunk one, so that the outline narrows along with the
    // letters.
    const float outline = std::clamp(effects.outline / _format.size, 0.0f, kWidestOutline);
    const auto faded = [&](Color own) { return own.WithAlpha(own.a * color.a); };

    // Layer by layer, so that no glyph's outline cuts into its neighbour.
    const auto drawBacking = [&](Vec2 offset, Color own) {
        for (const Character& each : _characters) {
            DrawGlyph(list, fromEms, *each.glyph, each.pen + offset, outline, faded(own));
        }
    };
    if (effects.shadow != Vec2(0)) {
        drawBacking(effects.shadow / _format.size, effects.shadowColor.value_or(effects.outlineColor));
    }
    if (outline > 0) drawBacking(Vec2(0), effects.outlineColor);
    for (const Character& each : _characters) {
        DrawGlyph(list, fromEms, *each.glyph, each.pen, 0, each.color ? faded(*each.color) : color);
    }
}

void TextBlock::Parse(std::string_view markup) {
    Fonts& fonts = Fonts::Get();
    // The bottom entry stands for text without a tag and is never popped, so a closing tag too
    // many is shown as text.
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!markup.empty()) {
        if (const auto color = TakeColorTag(markup)) {
            colors.push_back(color);
        } else if (markup.starts_with(kCloseColor) && colors.size() > 1) {
            markup.remove_prefix(kCloseColor.size());
            colors.pop_back();
        } else if (const char32_t code = TakeCharacter(markup); code != U'\r') {
            // Control characters such as a line feed borrow the blank's glyph but keep their own
            // code, by which LineEnd knows them.
            const Glyph& glyph = fonts.GlyphFor(std::max(code, U' '));
            const float kerning = _characters.empty() ? 0 : glyph.KerningAfter(*_characters.back().glyph);
            _characters.push_back({code, &glyph, colors.back(), kerning});
        }
    }
}

bool TextBlock::Break(float width) {
    bool splitWord = false;
    _lineCount = 0;
    _extent = Vec2(0);
    for (std::size_t begin = 0, end = 0; begin < _characters.size(); begin = end) {
        end = LineEnd(begin, width, splitWord);
        const float top = static_cast<float>(_lineCount++) * kLinePitch * _format.lineSpacing;
        // Cancels the kerning against the last character of the line before. Only characters above
        // a blank move `inked`, so trailing blanks do not count in the alignment.
        float x = -_characters[begin].kerning, inked = 0;
        for (std::size_t i = begin; i < end; ++i) {
            Character& each = _characters[i];
            each.pen = {x + each.kerning, -top - kBaseline};
            x = each.pen.x + each.glyph->advance();
            if (each.code > U' ') inked = x;
        }
        // Each line is aligned about x = 0, until the widest is known.
        for (std::size_t i = begin; i < end; ++i) _characters[i].pen.x -= inked * _format.align.share.x;
        // Three lines at normal spacing are 2 * 1.2 + 1 = 3.4 ems high.
        _extent = {std::max(_extent.x, inked), top + 1};
    }
    // With centred lines of 10 and 6 ems, the shorter has gone from 0 to -3 and now comes to 2.
    for (Character& each : _characters) each.pen.x += _extent.x * _format.align.share.x;
    return !splitWord;
}

// Returns the index after the line's last character. A line feed belongs to the line it ends, so
// one at the end of the text adds no empty line.
std::size_t TextBlock::LineEnd(std::size_t begin, float width, bool& splitWord) const {
    std::size_t lastBreak = begin;
    float x = -_characters[begin].kerning;
    for (std::size_t i = begin; i < _characters.size(); ++i) {
        const Character& each = _characters[i];
        if (each.code == U'\n') return i + 1;
        x += each.kerning + each.glyph->advance();
        // The first character is taken however wide it is; otherwise a narrow room would give
        // empty lines without end.
        if (i == begin) continue;
        if (MayBreakBetween(_characters[i - 1].code, each.code)) lastBreak = i;
        // Blanks may hang over the edge, as they leave no ink.
        if (each.code == U' ' || x <= width + kFitTolerance) continue;
        splitWord |= lastBreak == begin;
        return lastBreak == begin ? i : lastBreak;
    }
    return _characters.size();
}
