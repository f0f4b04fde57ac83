/*
 * Turns the particles into one batch of textured quads, rebuilt on each call and handed to the
 * draw list by a single AddTriangles. Each particle's age as a share of its lifetime samples the
 * colour, alpha and size curves that are set, AxesOf gives the quad its two directions, and four
 * vertices and six indices are appended. The particles themselves are only read.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SampleEvenly.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    const Sprite::Region region = _sprite ? _sprite->region() : Sprite::Region{};
    // A sprite without a texture draws nothing, while having no sprite at all still draws square
    // quads.
    if (_sprite && !region.texture) return;
    const Vec2 uv0 = region.topLeft, uv1 = region.bottomRight;
    const float aspect = _sprite ? _sprite->size().y / _sprite->size().x : 1;
    const Vec3 scale = node().localScale();
    // Particles in world space need no transform, yet their size below still follows the node's
    // scale.
    const Mat4 toWorld = _space == Space::World ? Mat4(1) : Compose(node().position(), node().rotation(), scale);

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(4 * _particles.size());
    indices.reserve(6 * _particles.size());
    for (const Particle& particle : _particles) {
        if (particle.size == 0) continue;
        const float share = particle.age / particle.lifetime;
        Color color = particle.color;
        if (!_colorOverLife.empty()) color = color * SampleEvenly(_colorOverLife, share);
        if (!_alphaOverLife.empty()) color.a *= SampleEvenly(_alphaOverLife, share);
        // Half extents, since the quad grows outward from its centre: size 2 at scale 3 gives a
        // half width of 3.
        Vec2 half = Vec2(1, aspect) * (particle.size * scale.x / 2);
        if (!_sizeOverLife.empty()) half *= SampleEvenly(_sizeOverLife, share);
        if (_flutter != 0) half.y *= std::cos(2 * kPi * _flutter * share + particle.angle * kDegToRad);

        const Vec3 center = TransformPoint(toWorld, particle.position);
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
        // Added after the size curve, so the curve does not shrink the streak: speed 4 with a
        // stretch of 0.5 adds 1 to the half width.
        if (_facing == Facing::Motion) half.x += glm::length(velocity) * _stretch / 2;
        const auto [across, upward] = AxesOf(particle.angle, center, velocity, list.viewpoint());
        const Vec3 right = across * half.x, up = upward * half.y;

        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {{center - right + up, uv0, color},
                                         {center + right + up, {uv1.x, uv0.y}, color},
                                         {center + right - up, uv1, color},
                                         {center - right - up, {uv0.x, uv1.y}, color}});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    list.AddTriangles(region.texture, vertices, indices, _blend);
}

std::pair<Vec3, Vec3> ParticleSystem::AxesOf(float angle, Vec3 center, Vec3 velocity, const Viewpoint& eye) const {
    Vec3 right = eye.right, up = eye.up;
    if (_facing == Facing::Flat) {
        right = node().rotation() * _aim * kRight;
        up = node().rotation() * _aim * kUp;
    } else if (_facing == Facing::Motion) {
        const Vec3 toEye = eye.DirectionFrom(center);
        // When the motion runs along the line of sight the cross product vanishes, and the eye's
        // own axes stay in use.
        if (const Vec3 side = Normalized(glm::cross(Normalized(velocity), toEye)); side != kZero) {
            right = glm::cross(toEye, side);
            up = side;
        }
    }
    const float cosine = std::cos(angle * kDegToRad), sine = std::sin(angle * kDegToRad);
    // Turns both axes within their plane: at 90 degrees right becomes up, and up becomes minus
    // right.
    return {right * cosine + up * sine, up * cosine - right * sine};
}
