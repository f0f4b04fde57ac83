#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

// A run of points that form a grid, row after row, with two triangles in each cell.
struct Sheet {
    uint32_t first = 0;
    uint32_t columns = 0;
    uint32_t rows = 0;

    uint32_t At(uint32_t column, uint32_t row) const { return first + row * columns + column; }
    // Of the grid that only those columns and rows make.
    std::vector<uint32_t> Triangles(const std::vector<uint32_t>& keptColumns,
                                    const std::vector<uint32_t>& keptRows) const;
};

// The bare geometry of one parametric shape. Triangles may wind either way; the normals say which side is outside.
// Angles are degrees. Around the y axis, 0 is +z and 90 is +x.
struct Surface {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Sheet> sheets;
    std::vector<uint32_t> indices;  // of the triangles that belong to no sheet

    // `sides` is the number of pieces in a full turn, everywhere below.
    static Surface Sphere(Vec3 radii, Vec2 arc, Vec2 latitudes, int sides);
    static Surface Capsule(Vec3 from, Vec3 to, Vec2 radii, int sides, int segments);
    static Surface Torus(float radius, float thickness, Vec2 arc, int sides);
    static Surface Box(Vec3 size, float rounding, int cornerSteps);
    static Surface Quad(Vec2 size);

    // Turns a profile of (radius, height) points about the y axis.
    static Surface Lathe(std::vector<Vec2> profile, Vec2 arc, int sides);

    // A hose along a path of (x, y, z, radius) points, with round ends unless it is closed.
    static Surface Tube(const std::vector<Vec4>& path, bool closed, int sides);

    // An outline in the x-y plane, thickened along z.
    static Surface Extrusion(std::vector<Vec2> outline, float depth, float bevel, int bevelSteps);

    // Upright and level strings across an ellipse in the x-y plane.
    static Surface Lattice(Vec2 size, int columns, int rows, float radius);

    std::vector<uint32_t> AllTriangles() const;
    void Append(const Surface& other);
    void Transform(const Mat4& matrix);
};
