#pragma once

#include <optional>

#include "engine/render/Quality.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/RenderTarget.h"

class PostVolume;
struct Frame;

// Turns a gathered frame into a picture: shadows, the scene, the post-processing volume, the canvases.
class Renderer {
public:
    Renderer();

    // The picture holds until the next call. When `transparent`, there is no sky.
    const RenderTarget& Draw(const Frame& frame, int width, int height, bool transparent);
    // Gets the device ready for pictures of that size, whatever they will show.
    void Rehearse(int width, int height);
    DrawStats stats() const { return _painter.stats(); }

private:
    static constexpr int kShadowMapSize = 1024;

    void MakeTargets(int width, int height);
    void DrawShadows(const Frame& frame, View& view);
    void DrawScene(const Frame& frame, const View& view);
    void DrawSky(const Frame& frame, const View& view);
    // In canvas units.
    void ClipTo(const Rect& area, int extraPixels = 0) const;
    void SmoothInto(const RenderTarget& target);
    void DrawPostEffect(const PostVolume& volume);
    void CoverScreenWith(const RenderTarget& source);
    void DrawCanvases(std::span<const DrawList::Batch> batches);

    Painter _painter;
    Program _sky{kSkyShader}, _edgeFilter{kEdgeFilterShader}, _post{kPostShader};
    RenderTarget _shadowMap{RenderTarget::Kind::Shadow, kShadowMapSize, kShadowMapSize};
    // The scene is drawn on the stage, and reaches the picture with its edges smoothed.
    std::optional<RenderTarget> _stage, _beforeEffect, _picture;
    Quality::Edges _edges = Quality::edges;
};
