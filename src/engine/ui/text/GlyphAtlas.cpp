/*
 * Turns a glyph's outline into a distance field and packs it into square texture pages. Add boxes
 * the outline, reserves a cell with space for the field around it, and writes the bytes that
 * DistanceField makes. Distances run to the nearest edge that is not buried, while inside or
 * outside comes from the winding of the whole outline along each row of texels. Outlines have y up
 * and texels have y down, so the conversions between them flip it.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <cstdint>
#include <utility>

#include "engine/render/Texture.h"

namespace {

constexpr int kPageSize = 1024;
constexpr float kTexelsPerEm = Texture::kDistanceSpan / (GlyphAtlas::kOuterReach + GlyphAtlas::kInnerReach);
// In ems: how far to each side of a segment the ink is probed.
constexpr float kProbeDistance = 0.001f;
// How far a segment may stray from the direction of the edge before it and still be joined to it.
// For a segment of 0.03 em that is a turn of about one degree.
constexpr float kUnseenBend = 0.0005f;  // in ems
constexpr int kLanes = 4;

using Outline = std::vector<OutlineSegment>;

// Where the outline crosses one horizontal line; this tells the ink on that line from the paper.
class Scanline {
public:
    Scanline(const Outline& outline, float y) {
        for (const auto& [from, to] : outline) {
            // Taking an end at exactly y as below it counts a corner on the line once, not twice.
            // It also skips level segments, which would divide by zero in the next line.
            if ((from.y <= y) == (to.y <= y)) continue;
            _crossings.push_back({from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1});
        }
    }

    bool IsInk(float x) const {
        int winding = 0;
        for (const Crossing& crossing : _crossings) winding += crossing.x < x ? crossing.direction : 0;
        // The nonzero rule: overlapping strokes that run the same way add up to 2, which is still
        // ink.
        return winding != 0;
    }

private:
    struct Crossing {
        float x;
        int direction;
    };

    std::vector<Crossing> _crossings;
};

// Where strokes overlap, a segment has ink on both sides and is no edge.
bool IsBuried(const OutlineSegment& segment, const Outline& outline) {
    // Only the middle is probed, so a segment counts as buried or not as a whole. Typeface cuts
    // outlines into short pieces, which lets a stroke be buried along just a part of its length.
    const Vec2 along = glm::normalize(segment.to - segment.from), middle = (segment.from + segment.to) / 2.0f;
    const Vec2 aside = Vec2(-along.y, along.x) * kProbeDistance;
    const auto isInk = [&](Vec2 point) { return Scanline(outline, point.y).IsInk(point.x); };
    return isInk(middle + aside) && isInk(middle - aside);
}

// The segments that are edges, those that run on straight joined into one.
Outline EdgesOf(const Outline& outline) {
    Outline edges;
    for (const OutlineSegment& segment : outline) {
        if (segment.from == segment.to || IsBuried(segment, outline)) continue;
        if (!edges.empty() && edges.back().to == segment.from) {
            const Vec2 along = glm::normalize(edges.back().to - edges.back().from), step = segment.to - segment.from;
            // Compares the step with one of equal length straight along the edge. A step that
            // doubles back is far from that and starts a new edge.
            if (glm::distance(step, along * glm::length(step)) < kUnseenBend) {
                edges.back().to = segment.to;
                continue;
            }
        }
        edges.push_back(segment);
    }
    return edges;
}

// The texels of a field, top row first.
struct Grid {
    Vec2 topLeft;
    glm::ivec2 size;

    Vec2 CenterOf(int x, int y) const { return topLeft + (Vec2(x, -y) + Vec2(0.5f, -0.5f)) / kTexelsPerEm; }
    glm::ivec2 TexelAt(Vec2 point) const {
        return glm::clamp(glm::ivec2((point - topLeft) * Vec2(kTexelsPerEm, -kTexelsPerEm)), glm::ivec2(0), size - 1);
    }
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y * (size.x + kLanes) + x); }
};

// To the nearest edge, up to `reach`. The rows are `kLanes` longer than the grid's, so that they can be worked through
// in whole groups of that many texels, which the compiler turns into vector instructions.
std::vector<float> SquaredDistances(const Outline& outline, const Grid& grid, float reach) {
    // Texels that no edge comes near keep this cap, which DistanceField then reads as the full
    // reach.
    std::vector<float> distances(grid.IndexOf(0, grid.size.y), reach * reach);
    for (const OutlineSegment& segment : EdgesOf(outline)) {
        const Vec2 run = segment.to - segment.from, projector = run / glm::dot(run, run);
        // The low corner in ems has the larger row number, since rows count downwards; hence the
        // loop from high.y to low.y.
        const glm::ivec2 low = grid.TexelAt(glm::min(segment.from, segment.to) - reach);
        const glm::ivec2 high = grid.TexelAt(glm::max(segment.from, segment.to) + reach);
        for (int y = high.y; y <= low.y; ++y) {
            // The last group starts at size.x - 1 at the latest and so ends at size.x + 2, within
            // the padding of its own row.
            for (int x = low.x; x <= high.x; x += kLanes) {
                const Vec2 first = grid.CenterOf(x, y) - segment.from;
                float* nearest = &distances[grid.IndexOf(x, y)];
                for (int lane = 0; lane < kLanes; ++lane) {
                    const float across = first.x + static_cast<float>(lane) * (1 / kTexelsPerEm);
                    const float along = across * projector.x + first.y * projector.y;
                    // At 1.5 this gives (1.5 - 0.5 + 1) / 2 = 1, at -0.5 it gives 0, and 0.3 stays
                    // 0.3.
                    const float share = (std::abs(along) - std::abs(along - 1) + 1) / 2;  // held to 0..1, unbranched
                    const float dx = across - run.x * share, dy = first.y - run.y * share;
                    const float squared = dx * dx + dy * dy;
                    nearest[lane] = squared < nearest[lane] ? squared : nearest[lane];
                }
            }
        }
    }
    return distances;
}

std::vector<std::uint8_t> DistanceField(const Outline& outline, const Grid& grid, float weight) {
    // The weight is taken off again below, so the search must go that much further for the field
    // to fall to 0 at kOuterReach from the thickened ink.
    const std::vector<float> distances = SquaredDistances(outline, grid, GlyphAtlas::kOuterReach + weight);
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < grid.size.y; ++y) {
        const Scanline line(outline, grid.CenterOf(0, y).y);
        for (int x = 0; x < grid.size.x; ++x) {
            const float distance = std::sqrt(distances[grid.IndexOf(x, y)]);
            const float outside = (line.IsInk(grid.CenterOf(x, y).x) ? -distance : distance) - weight;
            // On the edge of the ink the value is 0.25 / 0.3125 = 0.8, stored as 204. The half
            // added rounds to the nearest step.
            texels.push_back(static_cast<std::uint8_t>(Clamp01(GlyphAtlas::ValueAt(outside)) * UINT8_MAX + 0.5f));
        }
    }
    return texels;
}

}  // namespace

Glyph::Picture GlyphAtlas::Add(const Outline& outline, float weight) {
    if (outline.empty()) return {};
    Rect ink{outline.front().from, outline.front().from};
    // The contours are closed, so the end points cover all corners.
    for (const OutlineSegment& segment : outline) ink = {glm::min(ink.min, segment.to), glm::max(ink.max, segment.to)};
    ink = {ink.min - weight, ink.max + weight};

    const Grid grid{{ink.min.x - kOuterReach, ink.max.y + kOuterReach},
                    glm::ceil((ink.size() + 2 * kOuterReach) * kTexelsPerEm)};
    const glm::ivec2 place = Reserve(grid.size);
    _page->Write({place.x, place.y, grid.size.x, grid.size.y}, DistanceField(outline, grid, weight));

    const Vec2 uvPerEm = Vec2(kTexelsPerEm, -kTexelsPerEm) / Vec2(kPageSize);
    // A point p in ems lies at uvOfPen + p * uvPerEm. Putting p = grid.topLeft gives the corner of
    // the reserved place.
    return {_page, ink, Vec2(place) / Vec2(kPageSize) - grid.topLeft * uvPerEm, uvPerEm};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // Glyphs fill rows from left to right. One that would cross the right side starts a new row
    // below the tallest glyph of the last.
    if (_next.x + size.x > kPageSize) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    if (!_page || _next.y + size.y > kPageSize) {
        // The old page lives on through the pictures that share it.
        _page = std::make_shared<Texture>(kPageSize, kPageSize, Texture::Format::Distance);
        _next = glm::ivec2(0);
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_next, {_next.x + size.x, _next.y});
}
