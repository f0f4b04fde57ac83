#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A closed outline in the plane of x and y. It only holds its points: nothing collides in two dimensions.
class PolygonCollider2D final : public Component {
public:
    std::vector<Vec2> points;
};
