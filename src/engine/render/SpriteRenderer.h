#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

// A sprite in the x-y plane of its node, seen from both sides and unlit.
class SpriteRenderer : public Drawable {
public:
    enum class Mode { Simple, Sliced };

    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void Draw(DrawList& list) override;

    SpritePtr sprite;
    Color color;
    Vec2 size{0};  // in the node's units; when zero, the sprite's own by `pixelsPerUnit`
    float pixelsPerUnit = 100;
    Mode mode = Mode::Simple;
    float slice = 0;  // the rim that a sliced sprite keeps, in its own units
    Blend blend = Blend::Alpha;
    bool faceCamera = false;
};
