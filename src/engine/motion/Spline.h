#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A smooth curve through points, which templates give in the node's own space.
class Spline final : public Component {
public:
    static void Describe(TypeBuilder<Spline>& type);

    // These all speak of world positions.
    int pointCount() const { return static_cast<int>(_points.size()); }
    Vec3 point(int index) const;
    void SetPoint(int index, Vec3 position);
    // At a share of the curve's length, from 0 to 1.
    Vec3 PositionAt(float percent) const;

private:
    void SetLocalPoints(const std::vector<Vec3>& points);
    // `place` counts points: 1.5 lies between the second and the third.
    Vec3 LocalPositionAt(float place) const;
    void Measure();

    std::vector<Vec3> _points;
    std::vector<float> _lengths;  // from the start to evenly spaced places
};
