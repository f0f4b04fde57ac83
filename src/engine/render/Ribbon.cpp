/*
 * Builds the triangles of a band from the stations that a subclass passes to DrawAlong. Each
 * station gives two vertices, one to each side of the path, and each after the first adds two
 * triangles back to the one before. Width, colour and the sprite's horizontal coordinate all
 * follow the station's share.
 */
#include "engine/render/Ribbon.h"

#include "engine/core/SampleEvenly.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Resources.h"

void Ribbon::Describe(TypeBuilder<Ribbon>& type) {
    type.Extends<Drawable>();
    type.Field("widths", &Ribbon::widths);
    type.Field("colors", &Ribbon::colors);
    type.Field("sprite", &Ribbon::sprite);
    type.Choice("blend", &Ribbon::blend, {"alpha", "additive"});
}

void Ribbon::DrawAlong(DrawList& list, std::span<const Station> path) const {
    if (path.size() < 2 || widths.empty() || colors.empty()) return;
    const Sprite::Region region = sprite ? sprite->region() : Sprite::Region{};
    if (sprite && !region.texture) return;

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < path.size(); ++i) {
        const auto [position, share] = path[i];
        // The direction runs from the station before to the one after, which evens out corners;
        // the two ends use themselves in place of the missing neighbour.
        const Vec3 along = path[std::min<size_t>(i + 1, path.size() - 1)].position - path[i > 0 ? i - 1 : 0].position;
        const Vec3 across = Normalized(glm::cross(Normalized(along), list.viewpoint().DirectionFrom(position)));
        const Vec3 side = across * (SampleEvenly(widths, share) / 2);
        const float u = Lerp(region.topLeft.x, region.bottomRight.x, share);
        const Color color = SampleEvenly(colors, share);
        vertices.push_back({position + side, {u, region.topLeft.y}, color});
        vertices.push_back({position - side, {u, region.bottomRight.y}, color});
        // For i = 1 these are 0, 1, 2 and 1, 3, 2.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    list.AddTriangles(region.texture, vertices, indices, blend);
}
