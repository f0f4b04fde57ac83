#include "engine/render/Mesh.h"

#include <glm/matrix.hpp>
#include <utility>

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return glm::dot(x, cofactors[0]) < 0 ? -cofactors : cofactors;
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<BoneSpan> boneSpans)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _boneSpans(std::move(boneSpans)) {
    if (_vertices.empty()) return;
    _boundsMin = _boundsMax = _vertices.front().position;
    for (const MeshVertex& vertex : _vertices) {
        _boundsMin = glm::min(_boundsMin, vertex.position);
        _boundsMax = glm::max(_boundsMax, vertex.position);
    }
}

MeshPtr Mesh::Combine(std::span<const Part> parts) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (const auto& [mesh, matrix] : parts) {
        if (!mesh) continue;
        const auto first = static_cast<uint32_t>(vertices.size());
        const glm::mat3 normalMatrix = NormalMatrix(matrix);
        for (MeshVertex vertex : mesh->_vertices) {
            vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
            const Vec3 normal = normalMatrix * vertex.normal;
            if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
            vertices.push_back(vertex);
        }
        const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
        for (size_t i = 0; i + 2 < mesh->_indices.size(); i += 3) {
            const uint32_t* corner = &mesh->_indices[i];
            indices.insert(indices.end(),
                           {first + corner[0], first + corner[mirrored ? 2 : 1], first + corner[mirrored ? 1 : 2]});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}
