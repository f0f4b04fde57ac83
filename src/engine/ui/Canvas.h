#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class DrawList;
class Graphic;

// The root of a tree of interface. It gives its node the screen's rectangle, placed so that world x and y below it
// are canvas units from the lower left.
class Canvas final : public Component {
public:
    static constexpr Vec2 kSize{1080, 1920};

    static void Describe(TypeBuilder<Canvas>& type);

    // A canvas of a higher order lies over one of a lower.
    int order = 0;

    // Adds all that the running canvases show, bottom first.
    static void DrawAll(DrawList& list);
    // The topmost graphic that catches a tap at this point of the canvas, if any.
    static Ref<Graphic> GraphicAt(Vec2 point);
    // The smallest upright rectangle of the canvas that holds the node's.
    static Rect BoundsOf(const Node& node);

private:
    void OnWake() override;
};
