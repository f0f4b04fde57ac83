#pragma once

#include "engine/render/Ribbon.h"

// A ribbon through given points.
class LineRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    void Draw(DrawList& list) override;

    std::vector<Vec3> points;
    bool worldSpace = false;  // otherwise the points move with the node
    bool loop = false;
};
