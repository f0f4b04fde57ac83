/*
 * Keeps a mesh's geometry with its bounds and levels of detail, and merges placed meshes into one.
 * Levels are ranges in one index list, so choosing a coarser one copies nothing. Combining picks a
 * level for each part, moves its vertices by the part's matrix and renumbers them.
 */
#include "engine/render/Mesh.h"

#include <glm/matrix.hpp>
#include <utility>

// Cofactors turn normals as the inverse transpose would, without dividing by the determinant, so a
// flattened matrix works too. Scaling x by 2 turns (1, 1, 0) into (1, 2, 0). The results are not
// of unit length.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // The dot product is the determinant. It is negative for a mirroring matrix, where the
    // cofactors would point normals inward.
    return glm::dot(x, cofactors[0]) < 0 ? -cofactors : cofactors;
}

float LargestScale(const Mat4& matrix) {
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Level> levels,
           std::vector<BoneSpan> boneSpans)
    : _vertices(std::move(vertices)),
      _indices(std::make_shared<std::vector<uint32_t>>(std::move(indices))),
      _levels(std::move(levels)),
      _boneSpans(std::move(boneSpans)) {
    const auto count = static_cast<uint32_t>(_indices->size());
    // Guarantees at least one level, which LevelWithin relies on.
    if (_levels.empty()) _levels.push_back({.count = count, .outlined = count});
    if (_vertices.empty()) return;
    _boundsMin = _boundsMax = _vertices.front().position;
    for (const MeshVertex& vertex : _vertices) {
        _boundsMin = glm::min(_boundsMin, vertex.position);
        _boundsMax = glm::max(_boundsMax, vertex.position);
    }
}

// Shares the index list, so the new vertices must match the old in number and order. The levels
// are passed along because the constructor sees an empty index list and would otherwise make a
// level of zero indices.
MeshPtr Mesh::Reshaped(std::vector<MeshVertex> vertices) const {
    const auto mesh = std::make_shared<Mesh>(std::move(vertices), std::vector<uint32_t>(), _levels);
    mesh->_indices = _indices;
    return mesh;
}

const Mesh::Level& Mesh::LevelWithin(float tolerance) const {
    // Stops at the first level whose error is too great: errors 0, 0.01 and 0.05 with a tolerance
    // of 0.02 give the second level.
    size_t level = 0;
    while (level + 1 < _levels.size() && _levels[level + 1].error <= tolerance) ++level;
    return _levels[level];
}

MeshPtr Mesh::Combine(std::span<const Part> parts, float tolerance) {
    constexpr uint32_t kNotTaken = UINT32_MAX;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (const auto& [mesh, matrix] : parts) {
        if (!mesh) continue;
        const glm::mat3 normalMatrix = NormalMatrix(matrix);
        const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
        // The tolerance applies after placing, so it is converted to the part's own units: 0.02 at
        // scale 2 allows 0.01.
        const Level& level = mesh->LevelWithin(tolerance / LargestScale(matrix));
        // Maps old indices to new ones, so that shared corners are copied once and vertices the
        // level does not use are left out.
        std::vector<uint32_t> takenAs(mesh->_vertices.size(), kNotTaken);
        for (uint32_t i = level.first; i < level.first + level.count; i += 3) {
            // Mirroring reverses the winding, so two corners swap places to keep each triangle
            // facing outward.
            for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
                const uint32_t index = mesh->indices()[i + corner];
                if (takenAs[index] == kNotTaken) {
                    takenAs[index] = static_cast<uint32_t>(vertices.size());
                    MeshVertex& vertex = vertices.emplace_back(mesh->_vertices[index]);
                    vertex.position = TransformPoint(matrix, vertex.position);
                    const Vec3 normal = normalMatrix * vertex.normal;
                    // A matrix that collapses the normal to zero leaves the original one, since
                    // normalizing zero would give NaN.
                    if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
                }
                indices.push_back(takenAs[index]);
            }
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}
