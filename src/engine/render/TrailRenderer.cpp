/*
 * Keeps a list of timed marks along the node's way and draws a ribbon through them. Each late
 * update first drops the marks that have outlived `lifetime`, then adds one in front if the node
 * has gone far enough. Drawing gives each mark its age as a share of `lifetime`.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Extends<Ribbon>();
    type.Field("lifetime", &TrailRenderer::lifetime);
    type.Field("spacing", &TrailRenderer::spacing);
    type.Field("emitting", &TrailRenderer::emitting);
}

void TrailRenderer::OnLateUpdate() {
    std::erase_if(_marks, [&](const Mark& mark) { return Time::now() - mark.time > lifetime; });
    const Vec3 position = node().position();
    if (emitting && (_marks.empty() || glm::distance(position, _marks.front().position) > spacing)) {
        _marks.insert(_marks.begin(), {position, Time::now()});
    }
}

void TrailRenderer::Draw(DrawList& list) {
    if (_marks.empty() || lifetime <= 0) return;
    std::vector<Station> path;
    // Joins the ribbon to the node between two marks, without doubling a point.
    if (emitting && node().position() != _marks.front().position) path.push_back({node().position(), 0});
    for (const Mark& mark : _marks) {
        path.push_back({mark.position, static_cast<float>(Time::now() - mark.time) / lifetime});
    }
    DrawAlong(list, path);
}
