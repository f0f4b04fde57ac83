#pragma once

#include <array>
#include <cstdint>
#include <glm/ext/matrix_float3x3.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// Turns normals as `matrix` turns points, up to their length. It is defined for a flattening matrix too.
glm::mat3 NormalMatrix(const Mat4& matrix);

// The most by which `matrix` stretches one of the axes.
float LargestScale(const Mat4& matrix);

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    std::array<uint8_t, 4> color;
    // Each from 0 to 255.
    uint8_t cloth;    // takes the material's "_Cloth" colour
    uint8_t glow;     // ignores the light
    uint8_t gloss;    // shows a highlight
    uint8_t outline;  // share of the material's outline width
};

// A run of vertices that follows a chain of bones, blending over `blend` units to each side of every joint.
struct BoneSpan {
    uint32_t first = 0;
    uint32_t count = 0;
    std::vector<std::string> chain;
    float blend = 0;
};

// Coloured triangles. For a triangle a, b, c the outside is where (b - a) × (c - a) points.
class Mesh {
public:
    using SharedIndices = std::shared_ptr<const std::vector<uint32_t>>;

    struct Part {
        MeshPtr mesh;
        Mat4 matrix{1};
    };

    // A run of the indices that shows the whole mesh, and strays about `error` units from its true form.
    struct Level {
        float error = 0;
        uint32_t first = 0;
        uint32_t count = 0;
        uint32_t outlined = 0;  // the triangles that have an outline come first
    };

    // The levels run from the finest to the coarsest. Without any, there is one of all the indices.
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<Level> levels = {},
         std::vector<BoneSpan> boneSpans = {});

    // For Resources::Load: a file of shapes (docs/rendering.md).
    static MeshPtr Load(const std::string& path);

    // One mesh of all the parts, each moved by its matrix. The result has no bones, and one level: the coarsest that
    // is true to within `tolerance`.
    static MeshPtr Combine(std::span<const Part> parts, float tolerance = 0);

    // The same triangles on vertices that have moved. The result has no bones.
    MeshPtr Reshaped(std::vector<MeshVertex> vertices) const;

    // The coarsest level that is true to within `tolerance`.
    const Level& LevelWithin(float tolerance) const;

    const std::vector<MeshVertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return *_indices; }
    const SharedIndices& sharedIndices() const { return _indices; }
    const std::vector<Level>& levels() const { return _levels; }
    const std::vector<BoneSpan>& boneSpans() const { return _boneSpans; }
    Vec3 boundsMin() const { return _boundsMin; }
    Vec3 boundsMax() const { return _boundsMax; }

private:
    std::vector<MeshVertex> _vertices;
    SharedIndices _indices;
    std::vector<Level> _levels;
    std::vector<BoneSpan> _boneSpans;
    Vec3 _boundsMin{0};
    Vec3 _boundsMax{0};
};
