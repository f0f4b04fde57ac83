#pragma once

#include "engine/render/Texture.h"

class Camera;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

// The picture of the present frame. Without a window, the first capture opens an off-screen one; it throws when the
// machine cannot draw at all.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // In pixels, without the bars that fit the picture into the window.
    static int width();
    static int height();
    static void SetSize(int width, int height);

    // What the player sees.
    static TexturePtr Capture();
    // What a camera sees. When `transparent`, there is no sky.
    static TexturePtr Capture(const Camera& camera, bool transparent);

    // Of the last picture drawn.
    static DrawStats stats();
};
