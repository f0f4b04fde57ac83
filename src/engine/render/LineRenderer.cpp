/*
 * Turns the points into stations in world space, each with its share of the way, and hands them to
 * the ribbon to draw.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Registry.h"

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Extends<Ribbon>();
    type.Field("points", &LineRenderer::points);
    type.Field("worldSpace", &LineRenderer::worldSpace);
    type.Field("loop", &LineRenderer::loop);
}

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2) return;
    // A loop visits its first point again: three points give shares 0, 1/3, 2/3 and 1.
    const size_t last = loop ? points.size() : points.size() - 1;
    std::vector<Station> path;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 point = points[i % points.size()];
        path.push_back({worldSpace ? point : node().ToWorld(point), static_cast<float>(i) / static_cast<float>(last)});
    }
    DrawAlong(list, path);
}
