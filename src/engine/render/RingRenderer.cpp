#include "engine/render/RingRenderer.h"

#include "engine/scene/Registry.h"

namespace {

constexpr uint32_t kSides = 72;
// As a multiple of the distance from the eye. A low camera would otherwise smear a ring out to the horizon.
constexpr float kFarthestCast = 1.4f;

float RadiusOf(const Node& node) {
    return glm::length(Vec3(node.worldMatrix()[0])) / 2;
}

// Where the line of sight through a point comes down to a height, or as near to that as it may go.
Vec3 CastDown(Vec3 point, Vec3 eye, float height) {
    if (eye.y <= height) return point;
    const float drop = eye.y - height;
    return eye + (point - eye) * (drop / std::max(eye.y - point.y, drop / kFarthestCast));
}

}  // namespace

void RingRenderer::Describe(TypeBuilder<RingRenderer>& type) {
    type.Extends<SpriteRenderer>();
    type.Field("inner", &RingRenderer::inner);
    type.Field("thickness", &RingRenderer::thickness);
    type.Setter<float>("floor", [](RingRenderer& self, float height) { self.floor = height; });
}

void RingRenderer::Draw(DrawList& list) {
    const Sprite::Region region = sprite ? sprite->region() : Sprite::Region{};
    if (sprite && !region.texture) return;

    const float radius = RadiusOf(node());
    const float outside = radius + thickness / 2;
    float inside = 0;
    if (thickness > 0) inside = std::max(radius - thickness / 2, 0.0f);
    if (inner) inside = RadiusOf(*inner);
    if (inside >= outside) return;

    const Viewpoint& view = list.viewpoint();
    const Vec3 centre = node().position();
    const Vec3 right = faceCamera ? view.right : node().rotation() * kRight;
    const Vec3 up = faceCamera ? view.up : node().rotation() * kUp;
    const float u = (region.topLeft.x + region.bottomRight.x) / 2;

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i <= kSides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSides;
        const Vec3 outward = right * std::cos(angle) + up * std::sin(angle);
        vertices.push_back({centre + outward * outside, {u, region.topLeft.y}, color});
        vertices.push_back({centre + outward * inside, {u, region.bottomRight.y}, color});
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    if (floor)
        for (DrawVertex& vertex : vertices) vertex.position = CastDown(vertex.position, view.position, *floor);
    list.AddTriangles(region.texture, vertices, indices, blend);
}
