#include "engine/render/Mesh.h"

#include <glm/matrix.hpp>
#include <utility>

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return glm::dot(x, cofactors[0]) < 0 ? -cofactors : cofactors;
}

float LargestScale(const Mat4& matrix) {
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Level> levels,
           std::vector<BoneSpan> boneSpans)
    : _vertices(std::move(vertices)),
      _indices(std::move(indices)),
      _levels(std::move(levels)),
      _boneSpans(std::move(boneSpans)) {
    const auto count = static_cast<uint32_t>(_indices.size());
    if (_levels.empty()) _levels.push_back({.count = count, .outlined = count});
    if (_vertices.empty()) return;
    _boundsMin = _boundsMax = _vertices.front().position;
    for (const MeshVertex& vertex : _vertices) {
        _boundsMin = glm::min(_boundsMin, vertex.position);
        _boundsMax = glm::max(_boundsMax, vertex.position);
    }
}

const Mesh::Level& Mesh::LevelWithin(float tolerance) const {
    size_t level = 0;
    while (level + 1 < _levels.size() && _levels[level + 1].error <= tolerance) ++level;
    return _levels[level];
}

MeshPtr Mesh::Combine(std::span<const Part> parts) {
    std::vector<MeshVertex> vertices;
    for (const auto& [mesh, matrix] : parts) {
        if (!mesh) continue;
        const glm::mat3 normalMatrix = NormalMatrix(matrix);
        for (MeshVertex vertex : mesh->_vertices) {
            vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
            const Vec3 normal = normalMatrix * vertex.normal;
            if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
            vertices.push_back(vertex);
        }
    }

    std::vector<uint32_t> indices;
    std::vector<Level> levels;
    for (const float error : kLevelErrors) {
        const auto start = static_cast<uint32_t>(indices.size());
        uint32_t firstVertex = 0;
        for (const auto& [mesh, matrix] : parts) {
            if (!mesh) continue;
            const Level& level = mesh->LevelWithin(error / LargestScale(matrix));
            const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
            for (uint32_t i = level.first; i < level.first + level.count; i += 3) {
                for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
                    indices.push_back(firstVertex + mesh->_indices[i + corner]);
                }
            }
            firstVertex += static_cast<uint32_t>(mesh->_vertices.size());
        }
        const uint32_t count = static_cast<uint32_t>(indices.size()) - start;
        levels.push_back({error, start, count, count});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(levels));
}
