/*
 * Turns one scene element into the points of one shape. ReadSurface picks a function by the
 * element's name, that function reads the attributes through a Shape, and a Surface factory does
 * the geometry. Round solids pass through Turned and flat outlines through Extruded, so both
 * soften their corners in the same way before anything is built. Piece counts are scaled by the
 * level of detail and clamped, so an extreme value in an element still gives a usable count.
 */
#include "engine/render/shapes/ShapeKinds.h"

#include <map>

#include "engine/render/shapes/Curves.h"
#include "engine/scene/Element.h"

namespace {

constexpr int kRoundSides = 20;
constexpr int kLimbSides = 12;
constexpr int kTubeSides = 8;
constexpr int kHoopSides = 28;
constexpr int kBendSegments = 8;
constexpr int kCurveSteps = 4;
constexpr int kCornerSteps = 3;
constexpr int kBevelSteps = 2;
constexpr int kMostPieces = 512;

// The attributes that several kinds of shape have.
struct Shape {
    const Element& element;
    float detail;
    bool bends;

    // With detail 0.5 a usual 20 becomes 10. The lower bound of 1 matters because the results
    // serve as divisors.
    int Pieces(int usual) const { return std::clamp(RoundToInt(static_cast<float>(usual) * detail), 1, kMostPieces); }
    // A `sides` attribute replaces the scaled count, so detail has no effect on it. Fewer than
    // three sides would enclose nothing.
    int sides(int usual) const { return std::clamp(element.Get("sides", Pieces(usual)), 3, kMostPieces); }
    Vec2 arc() const { return element.Get("arc", Vec2(0, 360)); }
    float rounding() const { return element.Get("round", 0.0f); }

    // The callers index and divide by the number of points, so they depend on this minimum. Tube,
    // for one, divides by the count less one.
    template <class Point>
    std::vector<Point> Points(size_t fewest) const {
        auto points = element.Get<std::vector<Point>>("points");
        if (points.size() < fewest) element.Fail("too few points");
        return points;
    }

    // With `smooth` the curve passes through the points, and `round` is not read at all.
    std::vector<Vec2> Softened(const std::vector<Vec2>& points, bool closed) const {
        if (element.Get("smooth", false)) return SmoothCurve(points, Pieces(kCurveSteps), closed);
        return RoundCorners(points, rounding(), Pieces(kCornerSteps), closed);
    }

    Surface Turned(const std::vector<Vec2>& profile) const {
        return Surface::Lathe(Softened(profile, false), arc(), sides(kRoundSides));
    }

    // The profile starts and ends on the axis, which closes both ends with flat discs. A height of
    // 2 runs from -1 to 1.
    Surface Frustum(Vec2 radii) const {
        const float half = element.Get<float>("height") / 2;
        return Turned({{0, -half}, {radii.x, -half}, {radii.y, half}, {0, half}});
    }

    Surface Extruded(const std::vector<Vec2>& outline) const {
        return Surface::Extrusion(Softened(outline, true), element.Get<float>("depth"), element.Get("bevel", 0.0f),
                                  Pieces(kBevelSteps));
    }
};

// The `band` is a range of latitudes in degrees: 0 to 90 gives the upper half, left open at the
// cut.
Surface Sphere(const Shape& shape) {
    return Surface::Sphere(shape.element.Get<Vec3>("radius"), shape.arc(), shape.element.Get("band", Vec2(-90, 90)),
                           shape.sides(kRoundSides));
}

Surface Capsule(const Shape& shape) {
    const Element& element = shape.element;
    // Only a capsule that bends needs rows along its straight side, as a single span has nothing
    // between its ends to follow the bones.
    return Surface::Capsule(element.Get("from", kZero), element.Get<Vec3>("to"), element.Get<Vec2>("radius"),
                            shape.sides(kLimbSides), shape.bends ? shape.Pieces(kBendSegments) : 1);
}

Surface Box(const Shape& shape) {
    return Surface::Box(shape.element.Get<Vec3>("size"), shape.rounding(), shape.Pieces(kBevelSteps));
}

Surface Cylinder(const Shape& shape) {
    return shape.Frustum(shape.element.Get<Vec2>("radius"));
}

// With an upper radius of 0 the last two points of the profile coincide at the tip.
Surface Cone(const Shape& shape) {
    return shape.Frustum({shape.element.Get<float>("radius"), 0});
}

Surface Lathe(const Shape& shape) {
    return shape.Turned(shape.Points<Vec2>(2));
}

Surface Torus(const Shape& shape) {
    return Surface::Torus(shape.element.Get<float>("radius"), shape.element.Get<float>("thickness") / 2, shape.arc(),
                          shape.sides(kHoopSides));
}

Surface Tube(const Shape& shape) {
    const auto points = shape.Points<Vec3>(2);
    const auto radii = shape.element.Get<std::vector<float>>("radius");
    if (radii.empty()) shape.element.Fail("radius: none is given");
    std::vector<Vec4> path;
    for (size_t i = 0; i < points.size(); ++i) {
        // Radii are spread by the number of the point, not by distance along the path. With 5
        // points and 3 radii, point 1 lands at 1 * 2 / 4 = 0.5, halfway between the first two
        // radii; the last point lands on the last radius, and a single radius serves them all.
        const float place = static_cast<float>(i * (radii.size() - 1)) / static_cast<float>(points.size() - 1);
        const float before = std::floor(place);
        path.emplace_back(points[i], Lerp(radii[static_cast<size_t>(before)],
                                          radii[static_cast<size_t>(std::ceil(place))], place - before));
    }
    const bool closed = shape.element.Get("closed", false);
    // The radius is the fourth coordinate, so it is smoothed along with the position. Unlike the
    // flat outlines, a tube is smooth unless told otherwise.
    if (shape.element.Get("smooth", true)) path = SmoothCurve(path, shape.Pieces(kCurveSteps), closed);
    return Surface::Tube(path, closed, shape.sides(kTubeSides));
}

Surface Extrude(const Shape& shape) {
    return shape.Extruded(shape.Points<Vec2>(3));
}

Surface Star(const Shape& shape) {
    // Five tips make ten corners, the even ones at the first radius and the odd ones at the
    // second.
    const int corners = 2 * std::clamp(shape.element.Get("tips", 5), 2, kMostPieces);
    const Vec2 radii = shape.element.Get<Vec2>("radius");
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        // The first corner points up along y and the rest follow clockwise; Extrusion reverses the
        // outline.
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radii[i % 2]);
    }
    return shape.Extruded(outline);
}

Surface Disc(const Shape& shape) {
    // Rim first, then hole: a flat profile encloses no area, so Lathe keeps this order, and the
    // order decides which way the disc faces.
    return shape.Turned({{shape.element.Get<float>("radius"), 0}, {shape.element.Get("hole", 0.0f), 0}});
}

Surface Quad(const Shape& shape) {
    return Surface::Quad(shape.element.Get<Vec2>("size"));
}

Surface Strings(const Shape& shape) {
    // Capped from above only; a count of zero or less simply adds no strings in that direction.
    const Vec2 count = glm::min(shape.element.Get<Vec2>("count"), Vec2(kMostPieces));
    return Surface::Lattice(shape.element.Get<Vec2>("size"), RoundToInt(count.x), RoundToInt(count.y),
                            shape.element.Get<float>("thickness") / 2);
}

}  // namespace

std::optional<Surface> ReadSurface(const Element& element, float detail, bool bends) {
    static const std::map<std::string, Surface (*)(const Shape&)> kinds{
        {"Sphere", Sphere}, {"Capsule", Capsule}, {"Box", Box},        {"Cylinder", Cylinder}, {"Cone", Cone},
        {"Lathe", Lathe},   {"Torus", Torus},     {"Tube", Tube},      {"Extrude", Extrude},   {"Star", Star},
        {"Disc", Disc},     {"Quad", Quad},       {"Strings", Strings}};
    const auto kind = kinds.find(element.name());
    // An unknown name is not an error here, so the caller can report it in its own words.
    if (kind == kinds.end()) return std::nullopt;
    return kind->second({element, detail, bends});
}
