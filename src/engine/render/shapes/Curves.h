#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

// A Catmull-Rom curve through the points, with `steps` points for each span between two of them.
template <class Point>
std::vector<Point> SmoothCurve(const std::vector<Point>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) -> Point {
        if (closed) return points[(i + count) % count];
        if (i < 0) return 2.0f * points[0] - points[1];
        if (i >= count) return 2.0f * points[count - 1] - points[count - 2];
        return points[i];
    };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

// Replaces each corner by an arc of `steps` pieces that begins up to `reach` before it.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& points, float reach, int steps, bool closed);

// Positive when the polygon runs anticlockwise.
float SignedArea(const std::vector<Vec2>& polygon);

// Triangles, as indices, that cover a simple anticlockwise polygon.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon);

struct ContourPoint {
    Vec2 position;
    Vec2 normal;
    Vec2 mitre;  // moving every point by this moves every edge outward by one unit
};

// The points of an anticlockwise line with their outward normals. A sharp corner appears twice, once for each edge,
// and a closed line ends with its first point again.
std::vector<ContourPoint> Contour(const std::vector<Vec2>& points, bool closed);
