#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/Uploads.h"

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// How one pass sees and lights what it paints.
struct View {
    Viewpoint eye;
    Mat4 viewProjection{1};
    float height = 1;  // of the picture in world units, one unit from the eye
    float pixel = 0;   // the width of one, likewise

    Vec3 toSun = kUp;
    Vec3 sunlight = kOne;
    Vec3 shade = kOne;
    GLuint shadowMap = 0;
    Mat4 toShadowMap{0};  // at zero, nothing lies in shadow
};

// Paints the batches of a draw list, one at a time, into whatever target is bound.
class Painter {
public:
    // Begins the count of a new picture.
    void Reset();
    DrawStats stats() const { return _stats; }

    // Comes before the list's triangles, which are then painted in their order.
    void Prepare(const DrawList& list);
    void PaintTriangles(const DrawList::Batch& batch, const View& view);

    void PaintMesh(const DrawList::Batch& batch, const View& view);
    void PaintDepth(const DrawList::Batch& batch, const View& view);
    // With the program in use.
    void CoverScreen();

private:
    void Begin(Program& program, const DrawList::Batch& batch, const Mat4& viewProjection);
    void PaintToy(const DrawList::Batch& batch, const View& view);
    void PaintOutline(const DrawList::Batch& batch, const View& view);
    void PaintGhost(const DrawList::Batch& batch, const View& view);
    void DrawWhole(const DrawList::Batch& batch, const View& view);
    void DrawIndexed(size_t count, size_t first);

    Uploads _uploads;
    Program _toy{kToyShader}, _matte{kToyShader, "MATTE"}, _receiver{kToyShader, "RECEIVER"}, _ghost{kGhostShader};
    Program _ink{kInkShader}, _depth{kInkShader, "DEPTH"};
    Program _textured{kFlatShader}, _distance{kFlatShader, "DISTANCE"}, _solid{kFlatShader, "SOLID"};
    size_t _nextIndex = 0;
    DrawStats _stats;
};
