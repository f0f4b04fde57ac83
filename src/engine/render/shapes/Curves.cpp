/*
 * Turns lists of 2D points into rounded outlines, triangles and contours with normals and offsets.
 * Triangulate and Contour take anticlockwise order, with y up, as the one whose outside is on the
 * right of each edge; SignedArea is positive for it. Rounding and contours first drop repeated
 * points, since both divide by edge lengths.
 */
#include "engine/render/shapes/Curves.h"

#include <numeric>

namespace {

constexpr float kSamePoint = 1e-6f;
constexpr float kSharpCornerCosine = 0.72f;  // a turn of more than about 44 degrees
constexpr float kLongestMitre = 2.5f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Expects an anticlockwise triangle. Points on its sides count as inside, but points equal to a
// corner do not, so Triangulate can test all remaining points, the ear's own included.
bool Inside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    if (point == a || point == b || point == c) return false;
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

std::vector<Vec2> WithoutRepeats(std::vector<Vec2> points, bool closed) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePoint; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    return points;
}

}  // namespace

// Each corner becomes a quadratic curve with the corner as its control point. `steps` must be at
// least 1, as it is a divisor; 1 gives a straight cut.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& corners, float reach, int steps, bool closed) {
    const std::vector<Vec2> points = WithoutRepeats(corners, closed);
    const size_t count = points.size();
    if (reach <= 0 || count < 3) return points;
    std::vector<Vec2> rounded;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = points[i];
        if (!closed && (i == 0 || i + 1 == count)) {
            rounded.push_back(corner);
            continue;
        }
        const auto toward = [&](Vec2 other) {
            // Stopping at half the edge keeps neighbouring curves from overlapping: a reach of 3
            // on an edge of 4 is cut to 2. Two curves may then meet at the midpoint, and the
            // repeat is removed at the end.
            return glm::mix(corner, other, std::min(reach / glm::distance(corner, other), 0.5f));
        };
        const Vec2 from = toward(points[(i + count - 1) % count]), to = toward(points[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return WithoutRepeats(rounded, closed);
}

float SignedArea(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

// Cuts off one convex corner that holds no other point at a time, so n points give n - 2 triangles
// and fewer than three give none.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> left(polygon.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    for (size_t i = 0, misses = 0; left.size() >= 3; i %= left.size()) {
        const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto covered = [&](uint32_t other) { return Inside(polygon[other], polygon[a], polygon[b], polygon[c]); };
        const bool isEar =
            Cross(polygon[b] - polygon[a], polygon[c] - polygon[b]) >= 0 && std::ranges::none_of(left, covered);
        // A polygon that crosses itself may have no ear; cutting a corner anyway ends the search.
        if (isEar || misses > left.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return triangles;
}

std::vector<ContourPoint> Contour(const std::vector<Vec2>& line, bool closed) {
    const std::vector<Vec2> points = WithoutRepeats(line, closed);
    const size_t count = points.size();
    if (count < 2) return {};
    const auto edgeAfter = [&](size_t i) { return points[(i + 1) % count] - points[i % count]; };
    const auto outward = [](Vec2 edge) { return glm::normalize(Vec2(edge.y, -edge.x)); };

    std::vector<ContourPoint> contour;
    for (size_t i = 0; i < count; ++i) {
        // The ends of an open line have one edge, which serves as both `in` and `out`. Adding
        // count - 1 steps back without going below zero.
        const Vec2 in = edgeAfter(closed || i > 0 ? i + count - 1 : i);
        const Vec2 out = edgeAfter(closed || i + 1 < count ? i : i - 1);
        const Vec2 before = outward(in), after = outward(out);
        const float cosine = glm::dot(before, after);
        // Moving a point by this vector shifts both its edges outward by 1: at a right angle its
        // length is 1.41. The floor of 0.32 caps the length at 2.5 and prevents a division by zero
        // where the line doubles back.
        const Vec2 mitre = (before + after) / std::max(1 + cosine, 2 / (kLongestMitre * kLongestMitre));
        if (cosine < kSharpCornerCosine) {
            // Two points at one place with different normals keep the crease hard.
            contour.push_back({points[i], before, mitre});
            contour.push_back({points[i], after, mitre});
        } else {
            // The longer edge counts for more, which keeps a flat side flat beside a rounded corner.
            contour.push_back({points[i], glm::normalize(before * glm::length(in) + after * glm::length(out)), mitre});
        }
    }
    // The first point carries the normal of the edge that leads into it, so its copy ends the last
    // edge correctly even at a sharp corner.
    if (closed) contour.push_back(contour.front());
    return contour;
}
