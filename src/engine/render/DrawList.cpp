/*
 * Gathers the triangles, sprites and meshes of one view into batches that are drawn in order, each
 * later one over those before it. Triangles take one path: vertices are checked for visibility, a
 * batch is chosen, and the packed vertices go into one array that the batches share through their
 * indices. The clip and the opacity on top of their stacks, and the on-top flag, are read when
 * something is added, so they must be set beforehand. On a canvas, broad opaque sprites are also
 * noted as covers. Once the canvas is complete, CutHidden uses those covers to trim what lies
 * beneath them.
 */
#include "engine/render/DrawList.h"

#include <limits>

namespace {

// Bounds the search that each addition makes, so its cost does not grow with the list.
constexpr size_t kBatchesLookedBack = 8;
// In canvas units.
constexpr float kNarrowestCover = 500;
// Hidden strips are cut in whole steps, so a hidden remainder narrower than this stays drawn.
constexpr float kCoverStep = 4;
constexpr float kSeamSlack = 0.05f;  // two covers that meet leave no gap, however they are rounded
constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// The opacity is multiplied into the colour before rounding. Red 1 with alpha 0.5 under an
// inherited 0.5 gives 0.25 * 255 + 0.5 = 64.25, stored as 64. Channels above 1 are cut to 1 first.
std::array<uint8_t, 4> Pack(Color color, float inheritedAlpha, Blend blend) {
    const float alpha = Clamp01(color.a * inheritedAlpha);
    const auto byte = [&](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

// Rectangles that merely share an edge do not overlap, so neighbours side by side do not block
// each other's batching.
bool Overlaps(const Rect& a, const Rect& b) {
    const Vec2 shared = a.Intersection(b).size();
    return shared.x > 0 && shared.y > 0;
}

// Pairs a place in the target rectangle with the matching place in the sprite, 0 at one end and 1
// at the other.
struct Cut {
    float position;
    float share;  // of the sprite
};

// Where one axis of a sprite is cut: at its ends, and inside each rim that it has.
std::vector<Cut> CutsAlong(float from, float to, float spriteSize, float firstRim, float lastRim, float rimScale) {
    const float rims = firstRim + lastRim;
    if (rims <= 0) return {{from, 0}, {to, 1}};
    // Shrinks both rims alike when they do not fit. With a sprite size of 40 and rims of 10 and
    // 10, a span from 0 to 100 is cut at 0, 10, 90 and 100, with shares 0, 0.25, 0.75 and 1. A
    // span from 0 to 10 halves the rims and is cut at 0, 5, 5 and 10.
    const float scale = std::min(rimScale, (to - from) / rims);
    return {{from, 0},
            {from + firstRim * scale, firstRim / spriteSize},
            {to - lastRim * scale, 1 - lastRim / spriteSize},
            {to, 1}};
}

// Finds the stretch between two cuts that holds the share and interpolates inside it. With cuts at
// 0, 10, 90 and 100 for shares 0, 0.25, 0.75 and 1, share 0.5 lands at 50, but share 0.1 lands at
// 4, inside the rim.
float PositionOf(float share, const std::vector<Cut>& cuts) {
    size_t i = 1;
    while (i + 1 < cuts.size() && cuts[i].share < share) ++i;
    const Cut &from = cuts[i - 1], &to = cuts[i];
    // A rim of zero width puts two cuts at the same share, which would otherwise divide by zero.
    if (to.share <= from.share) return to.position;
    return Lerp(from.position, to.position, (share - from.share) / (to.share - from.share));
}

// The least and the greatest x of a convex shape on a level line; the wrong way round when it does not reach it.
Vec2 SpanAt(std::span<const Vec2> corners, float y) {
    // Starts inverted, so the first crossing sets both ends. A line that misses the shape keeps a
    // huge start, which HideLine then never reaches.
    Vec2 span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // Only edges with exactly one end at or below the line count. That skips level edges, so
        // the division below never meets a zero height.
        if ((a.y <= y) == (b.y <= y)) continue;
        const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        span = {std::min(span.x, x), std::max(span.y, x)};
    }
    return span;
}

}  // namespace

// Without perspective the viewer lies in the same direction from every point.
Vec3 Viewpoint::DirectionFrom(Vec3 point) const {
    return isFlat ? -forward : Normalized(position - point);
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices, Blend blend) {
    Append(texture, vertices, indices, blend);
}

const DrawList::Batch* DrawList::Append(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                                        std::span<const uint32_t> indices, Blend blend) {
    // The last entry of the alpha stack is the product of all pushed, so nothing below zero
    // opacity gets any vertices.
    if (vertices.empty() || indices.empty() || _alphas.back() <= 0) return nullptr;
    Rect bounds{vertices.front().position, vertices.front().position};
    bool shows = false;
    for (const DrawVertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
        shows |= vertex.color.a > 0;
    }
    // One vertex with some opacity is enough to keep the whole run. Without a clip there is no
    // test of position.
    if (!shows || (clip() && !Overlaps(bounds, *clip()))) return nullptr;

    Batch& batch = BatchFor(texture, bounds);
    // Incoming indices count from the start of this call's vertices, so they are shifted. With 100
    // vertices stored, 0, 1, 2 becomes 100, 101, 102.
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const auto& [position, uv, color, edge] : vertices) {
        _vertices.push_back({position, uv, Pack(color, _alphas.back(), blend), edge});
    }
    for (const uint32_t index : indices) batch.indices.push_back(first + index);
    // Points into the batch vector, so it holds only until another batch is added.
    return &batch;
}

void DrawList::AddQuad(const TexturePtr& texture, const std::array<DrawVertex, 4>& corners, Blend blend) {
    AddTriangles(texture, corners, kQuadIndices, blend);
}

void DrawList::AddSprite(const Sprite* sprite, const Mat4& matrix, const Rect& rect, Color color, Blend blend,
                         const SpriteBorder& border, float borderScale) {
    // Without a sprite the whole rectangle counts as opaque, so a plain white fill can hide what
    // is under it.
    const Sprite::Region region = sprite ? sprite->region() : Sprite::Region{.opaque = {Vec2(0), Vec2(1)}};
    // A null texture would be drawn as plain white, so a sprite that has none is left out.
    if (sprite && !region.texture) return;
    const Vec2 size = sprite ? sprite->size() : Vec2(1);
    const auto columns = CutsAlong(rect.min.x, rect.max.x, size.x, border.left, border.right, borderScale);
    const auto rows = CutsAlong(rect.min.y, rect.max.y, size.y, border.bottom, border.top, borderScale);

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    const auto width = static_cast<uint32_t>(columns.size());
    for (const Cut& y : rows) {
        for (const Cut& x : columns) {
            const auto last = static_cast<uint32_t>(vertices.size());
            // Rows run from the bottom up while the texture region runs from its top left down,
            // hence the flipped share.
            vertices.push_back({TransformPoint(matrix, {x.position, y.position, 0}),
                                glm::mix(region.topLeft, region.bottomRight, Vec2(x.share, 1 - y.share)), color});
            // The first row and the first column have no cell behind them. With four columns,
            // vertex 5 closes the first cell with the triangles 5, 4, 1 and 4, 0, 1.
            if (last < width || last % width == 0) continue;
            indices.insert(indices.end(), {last, last - 1, last - width, last - 1, last - width - 1, last - width});
        }
    }
    const Batch* batch = Append(region.texture, vertices, indices, blend);
    // Only a fully opaque, unclipped sprite on a canvas may count as a cover; any other could let
    // something beneath it show.
    if (!batch || !_viewpoint.isFlat || clip() || blend != Blend::Alpha || color.a * _alphas.back() < 1) return;
    const auto place = [&](Vec2 share) { return Vec2(PositionOf(share.x, columns), PositionOf(share.y, rows)); };
    // The opaque part is given in shares of the sprite, so it goes through the same cuts as the
    // picture and stays right when rims are stretched differently from the middle.
    NoteCover(*batch, matrix, {place(region.opaque.min), place(region.opaque.max)});
}

void DrawList::NoteCover(const Batch& batch, const Mat4& matrix, const Rect& rect) {
    // A cheap filter on the longest axis scale: 300 wide at scale 2 counts as 600 and is kept.
    // HideLine later tests the true corners.
    if (rect.size().y <= 0 || rect.size().x * LargestScale(matrix) < kNarrowestCover) return;
    // The corners go round the rectangle, as SpanAt needs. The batch is kept as an index because
    // the vector may move its elements as it grows.
    Cover cover{{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}},
                static_cast<size_t>(&batch - _batches.data())};
    for (Vec2& corner : cover.corners) corner = TransformPoint(matrix, {corner, 0});
    _covers.push_back(cover);
}

// Extends the covered stretch from the left edge until it spans the width. Covers may come in any
// order, so passes repeat: for a width of 1000, with 550 to 1000 listed before 0 to 600, the first
// pass reaches 600 and the second 1000. A pass that gains nothing has met a gap.
bool DrawList::HideLine(std::span<const Cover> covers, float y, float width) {
    for (float reach = 0; reach < width - kSeamSlack;) {
        const float before = reach;
        for (const Cover& cover : covers) {
            const Vec2 span = SpanAt(cover.corners, y);
            if (span.x <= reach + kSeamSlack) reach = std::max(reach, span.y);
        }
        if (reach == before) return false;
    }
    return true;
}

Rect DrawList::CutHidden(Vec2 size) {
    // Puts the covers of the topmost batches first, so that the walk from the last batch down can
    // take them in order.
    std::ranges::stable_sort(_covers, std::greater(), &Cover::batch);
    Rect open{Vec2(0), size};
    size_t above = 0;  // how many of the covers lie over the batch
    for (size_t i = _batches.size(); i-- > 0;) {
        Batch& batch = _batches[i];
        // Trimmed before this batch's own covers are counted, so a cover cuts only the batches
        // beneath it and not itself.
        batch.clip = batch.clip.value_or(open).Intersection(open);
        // The open part can shrink only where a batch brings new covers.
        if (above == _covers.size() || _covers[above].batch != i) continue;
        while (above < _covers.size() && _covers[above].batch == i) ++above;

        const auto isHidden = [&](float from, float to) {
            const auto covers = std::span(_covers).first(above);
            // Tests two lines just inside the strip's edges, because a cover that ends exactly on
            // an edge might miss that line through rounding.
            return HideLine(covers, from + kSeamSlack, size.x) && HideLine(covers, to - kSeamSlack, size.x);
        };
        while (open.size().y > 0 && isHidden(open.min.y, open.min.y + kCoverStep)) open.min.y += kCoverStep;
        while (open.size().y > 0 && isHidden(open.max.y - kCoverStep, open.max.y)) open.max.y -= kCoverStep;
    }
    // Covers refer to batches by index, and the removal below shifts those.
    _covers.clear();
    // A mesh batch has no bounds, so its clip is compared with itself and the batch goes only when
    // that clip is empty.
    std::erase_if(_batches,
                  [](const Batch& batch) { return !Overlaps(*batch.clip, batch.mesh ? *batch.clip : batch.bounds); });
    return open;
}

void DrawList::AddMesh(MeshPtr mesh, MaterialPtr material, const Mat4& matrix, MeshOptions options) {
    if (!mesh || mesh->indices().empty() || _alphas.back() <= 0) return;
    // Takes a batch of its own, with the opacity kept beside the mesh, whose vertices may be
    // shared with other users.
    _batches.push_back({.clip = clip(),
                        .mesh = std::move(mesh),
                        .material = material ? std::move(material) : Material::Default(),
                        .matrix = matrix,
                        .options = options,
                        .alpha = _alphas.back()});
}

void DrawList::PushClip(const Rect& rect) {
    // Stores the intersection, so the last entry alone is the whole clip and a pop restores the
    // previous one.
    _clips.push_back(_clips.empty() ? rect : _clips.back().Intersection(rect));
}

std::optional<Rect> DrawList::clip() const {
    return _clips.empty() ? std::nullopt : std::optional(_clips.back());
}

// Triangles may join an earlier batch as long as nothing that they would then be drawn under gets in between.
DrawList::Batch& DrawList::BatchFor(const TexturePtr& texture, const Rect& bounds) {
    // Walks back from the newest batch to one with the same texture, clip and on-top flag,
    // stopping at anything that must stay between. On a canvas, a second icon can join the first
    // one's batch past a label of another texture, unless the label's bounds overlap the icon. In
    // the scene, only opaque meshes may be passed.
    for (size_t back = 1; back <= std::min(_batches.size(), kBatchesLookedBack); ++back) {
        Batch& batch = _batches[_batches.size() - back];
        if (!batch.mesh && batch.texture == texture && batch.clip == clip() && batch.onTop == _onTop) {
            batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
            return batch;
        }
        const bool inTheWay = _viewpoint.isFlat ? batch.mesh || Overlaps(batch.bounds, bounds)
                                                : !batch.mesh || batch.material->IsSeeThrough();
        if (inTheWay) break;
    }
    return _batches.emplace_back(Batch{.clip = clip(), .onTop = _onTop, .texture = texture, .bounds = bounds});
}
