#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/shapes/Surface.h"

// Joins shapes into one mesh. Its coarser levels use the same vertices, and leave out those columns and rows of each
// sheet that are missed least.
class MeshBuilder {
public:
    // One shape in its place. Its triangles may wind either way.
    struct Piece {
        std::vector<MeshVertex> vertices;
        std::vector<Sheet> sheets;
        std::vector<uint32_t> indices;  // of the triangles that belong to no sheet
        std::vector<std::string> bones;
        float blend = 0;
    };

    void Add(Piece piece);
    size_t pieceCount() const { return _pieces.size(); }
    size_t vertexCount() const { return _vertexCount; }
    void KeepFirst(size_t pieces);

    MeshPtr Finish() const;

private:
    std::vector<Piece> _pieces;
    size_t _vertexCount = 0;
};
