#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Canvas;
class LineRenderer;
class Node;
class PolygonCollider2D;

// Colours, screen positions and plane geometry for interfaces and line drawings.
class UGUITools {
public:
    // An HTML colour: #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a common name. Anything else is opaque blue.
    static Color colorHx16toRGB(std::string_view strHxColor);

    // Where the main camera shows `worldObj`, in the space of the parent of `uiObj`.
    static Vec2 GetScreenPos(const Node& worldObj, const Node& uiObj, const Canvas& theCanvas);
    // A point in pixels of the screen, in the space of the parent of `tran`.
    static Vec2 PositionConvert(const Node& tran, Vec2 pos, const Canvas& theCanvas);

    // Gives the collider on the line's node the line's outline, with mitred corners: out along the left side and
    // back along the right. Null for a line of fewer than two points.
    static Ref<PolygonCollider2D> TrajectoryCreatePolygonCollider(const LineRenderer& lineRenderer, float line_width,
                                                                  float density = 1, bool isLoop = false);
    // Clockwise from the top, and then the first three points again.
    static std::vector<Vec2> GetDrawCircleCollider(float radius = 50, int pointCount = 100);

    // While the debug log is on, these two show their vectors at `b` for a frame.
    // The corner at `b` in the plane of x and y: positive for a left turn, and 180 when the path is straight.
    static float GetAngleMin(Vec3 a, Vec3 b, Vec3 c);
    // The change of direction at `b`, signed about y; 180 when the path is straight, and 0 when it doubles back.
    static float GetAngleMax(Vec3 a, Vec3 b, Vec3 c);

    static Vec3 V3RotateAround(Vec3 source, float angle, Vec3 axis);
    // The unit vector to the right of the way from `b` to `a`, in the plane of x and y.
    static Vec3 GetVerticalDir(Vec3 a, Vec3 b);
};
