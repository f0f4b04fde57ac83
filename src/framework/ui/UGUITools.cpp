/*
 * Reads colours, converts positions between screen and interface, and computes angles and outlines
 * for drawn lines. A world position becomes pixels, then a point on the canvas, then a point in
 * the parent's space. A line's collider is traced by walking the path forwards and then backwards,
 * always along the left, with GetAngleMin supplying the corner at each inner point. Angles are in
 * degrees throughout, and radians appear just where sines and arc tangents are taken.
 */
#include "framework/ui/UGUITools.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ValueFormat.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr float kRightAngle = 90;
constexpr float kStraight = 180;
constexpr float kDebugLineLength = 5;
constexpr int kRepeatedCirclePoints = 3;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "#0FF"},      {"black", "#000"},       {"blue", "#00F"},         {"brown", "#A52A2A"},
    {"cyan", "#0FF"},      {"darkblue", "#00008B"}, {"fuchsia", "#F0F"},      {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#ADD8E6"}, {"lime", "#0F0"},
    {"magenta", "#F0F"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#FFA500"}, {"purple", "#800080"},   {"red", "#F00"},          {"silver", "#C0C0C0"},
    {"teal", "#008080"},   {"white", "#FFF"},       {"yellow", "#FF0"},
};

// A name or a short form as the long form that assets use.
std::string LongForm(std::string_view color) {
    // Names match in any case. A match puts its table entry in place of the input, and that entry
    // may itself be short: "Red" gives "#F00", which is doubled to "#FF0000".
    const std::string lower = ToLower(color);
    for (const auto& [name, hex] : kColorNames) {
        if (name == lower) color = hex;
    }
    // Short forms have at most five characters with the sign; longer texts and unknown names go on
    // unchanged for the parser to judge.
    if (!color.starts_with('#') || color.size() > std::string_view("#RGBA").size()) return std::string(color);
    std::string doubled = "#";
    for (const char digit : color.substr(1)) doubled.append(2, digit);
    return doubled;
}

void ShowDebugLine(Vec3 from, Vec3 direction, Color color) {
    Node& node = Scene::Get().Create("DebugLine");
    auto& line = node.Add<LineRenderer>();
    line.points = {from, from + Normalized(direction) * kDebugLineLength};
    line.colors = {color};
    node.Destroy(Time::fixedStep());
}

float UnsignedAngleAt(Vec3 corner, Vec3 u, Vec3 w) {
    if (Log::enabled()) {
        ShowDebugLine(corner, u, kGreen);
        ShowDebugLine(corner, w, kRed);
    }
    // The arc tangent needs no unit vectors, stays accurate near 0 and 180, and gives 0 rather
    // than an invalid number when a vector is zero.
    return std::atan2(glm::length(glm::cross(u, w)), glm::dot(u, w)) * kRadToDeg;
}

// Adds the points that lie `distance` to the left of the path.
void TraceLeftSide(const std::vector<Vec3>& path, float distance, bool isLoop, std::vector<Vec2>& outline) {
    const std::size_t count = path.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count before subtracting keeps the unsigned index from wrapping below zero at the
        // first point.
        const Vec3 before = path[(i + count - 1) % count], point = path[i], after = path[(i + 1) % count];
        const bool isEnd = !isLoop && (i == 0 || i == count - 1);
        // The last point of an open path has no way onward, so it takes the direction of the way
        // that leads to it.
        const Vec3 heading = Normalized(isEnd && i > 0 ? point - before : after - point);
        // Open ends use a right angle, which cuts them off square.
        const float halfCorner = isEnd ? kRightAngle : UGUITools::GetAngleMin(before, point, after) / 2;
        const Vec3 bisector = UGUITools::V3RotateAround(heading, halfCorner, kForward);
        // Dividing by the sine keeps both edges at the full distance: a left turn of 90 degrees
        // has a half corner of 45 and a factor of about 1.41. At a right turn the half corner and
        // its sine are negative, which flips the point over to the outer side, still left of the
        // path. Sharp corners reach far out, about 3.9 times the distance for a corner of 30
        // degrees.
        outline.emplace_back(point + bisector * (distance / std::sin(halfCorner * kDegToRad)));
    }
}

}  // namespace

Color UGUITools::colorHx16toRGB(std::string_view strHxColor) {
    try {
        return ValueFormat<Color>::Parse(LongForm(strHxColor));
    } catch (const std::exception&) {
        return kBlue;
    }
}

Vec2 UGUITools::GetScreenPos(const Node& worldObj, const Node& uiObj, const Canvas& theCanvas) {
    return PositionConvert(uiObj, Vec2(Camera::Main()->WorldToScreen(worldObj.position())), theCanvas);
}

Vec2 UGUITools::PositionConvert(const Node& tran, Vec2 pos, const Canvas& theCanvas) {
    const Rect canvas = theCanvas.node().rect();
    // The pixel's share of the screen is applied to the canvas: pixel 400 of 1600 on a canvas from
    // -400 to 400 gives -200.
    const Vec2 onCanvas = canvas.min + canvas.size() * pos / Vec2(Screen::width(), Screen::height());
    // The parent's space is the one wanted, so the node must have a parent.
    return tran.parent()->ToLocal(theCanvas.node().ToWorld(Vec3(onCanvas, 0)));
}

Ref<PolygonCollider2D> UGUITools::TrajectoryCreatePolygonCollider(const LineRenderer& lineRenderer, float line_width,
                                                                  float /*density*/, bool isLoop) {
    const std::vector<Vec3>& path = lineRenderer.points;
    if (path.size() < 2) return nullptr;

    auto& collider = lineRenderer.node().GetOrAdd<PolygonCollider2D>();
    collider.points.clear();
    TraceLeftSide(path, line_width / 2, isLoop, collider.points);
    // Left of the reversed path is right of the original, and starting from the far end joins the
    // two sides into one outline.
    TraceLeftSide({path.rbegin(), path.rend()}, line_width / 2, isLoop, collider.points);
    return collider;
}

std::vector<Vec2> UGUITools::GetDrawCircleCollider(float radius, int pointCount) {
    if (pointCount <= 0) throw std::invalid_argument("a circle needs at least one point");
    std::vector<Vec2> points;
    for (int i = 0; i < pointCount + kRepeatedCirclePoints; ++i) {
        // The remainder makes the repeated points exactly equal to the first ones. Sine for x and
        // cosine for y start at the top: with radius 50 and 100 points, point 0 is (0, 50) and
        // point 25 is (50, 0).
        const float angle = 2 * kPi * static_cast<float>(i % pointCount) / static_cast<float>(pointCount);
        points.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
    }
    return points;
}

float UGUITools::GetAngleMin(Vec3 a, Vec3 b, Vec3 c) {
    const float angle = UnsignedAngleAt(b, b - a, b - c);
    // The perpendicular is written out, since a rotation's rounding would hide a path that is exactly straight.
    const Vec3 u = b - a;
    // For a path going right and then up, the perpendicular (0, -1) and b - c, also (0, -1), give
    // 1, so a left turn is positive.
    const float side = glm::dot(Vec3(u.y, -u.x, u.z), b - c);
    return side == 0 ? kStraight : std::copysign(angle, side);
}

float UGUITools::GetAngleMax(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 u = b - a, w = c - b;
    const float angle = UnsignedAngleAt(b, u, w);
    if (const float turn = glm::cross(u, w).y; turn != 0) return std::copysign(angle, turn);
    // Without a turn about y there is no sign to take, so the dot product tells going on from
    // doubling back.
    if (const float along = glm::dot(u, w); along != 0) return along > 0 ? kStraight : 0;
    return angle;
}

Vec3 UGUITools::V3RotateAround(Vec3 source, float angle, Vec3 axis) {
    return AroundAxis(angle, axis) * source;
}

Vec3 UGUITools::GetVerticalDir(Vec3 a, Vec3 b) {
    // A negative angle turns clockwise: from b at the origin to a at (1, 0), the result is (0,
    // -1).
    return V3RotateAround(Normalized(a - b), -kRightAngle, kForward);
}
