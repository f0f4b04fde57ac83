#pragma once

#include <optional>

#include "engine/render/gl/Painter.h"
#include "engine/render/gl/RenderTarget.h"

struct Frame;

// Turns a gathered frame into a picture: shadows, the scene, the post-processing volume, the canvases.
class Renderer {
public:
    // The picture holds until the next call. When `transparent`, there is no sky.
    const RenderTarget& Draw(const Frame& frame, int width, int height, bool transparent);
    DrawStats stats() const { return _painter.stats(); }

private:
    void DrawShadows(const Frame& frame, View& view);
    void DrawScene(const Frame& frame, const View& view, bool withSky);
    void DrawSky(const Frame& frame, const View& view);
    void DrawPostEffect(const Frame& frame);
    void DrawCanvases(const DrawList& list);

    Painter _painter;
    Program _sky{kSkyShader}, _post{kPostShader};
    std::optional<RenderTarget> _shadowMap, _stage, _picture;
};
