#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

// A band along a path that turns to face the viewer: what lines and trails have in common.
class Ribbon : public Drawable {
public:
    static void Describe(TypeBuilder<Ribbon>& type);

    // Both are spread evenly from the start to the end. Widths are in world units.
    std::vector<float> widths{0.1f};
    std::vector<Color> colors{kWhite};
    SpritePtr sprite;  // its left edge is at the start; none is plain
    Blend blend = Blend::Alpha;

protected:
    struct Station {
        Vec3 position;  // in the world
        float share;    // of the way from the start to the end
    };

    void DrawAlong(DrawList& list, std::span<const Station> path) const;
};
