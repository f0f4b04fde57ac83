/*
 * Computes the points and normals of the basic shapes. Most are sheets, grids of points filled row
 * by row, and many of those come from a flat profile that Revolve turns about the y axis; only the
 * end faces of an extrusion are loose triangles. Shapes are built in a convenient position and
 * then moved by Transform, or joined by Append. Triangles are not wound consistently, so the
 * normals alone tell which side is outside and must be right.
 */
#include "engine/render/shapes/Surface.h"

#include <cmath>
#include <numeric>

#include "engine/render/Mesh.h"
#include "engine/render/shapes/Curves.h"

namespace {

constexpr Vec2 kFullTurn(0, 360);
// Serves both as the length below which a vector has no direction and as the area below which a
// profile counts as flat.
constexpr float kTiny = 1e-6f;
constexpr int kStringSides = 3;

struct Point {
    Vec3 position;
    Vec3 normal;
};

// Adds a sheet of columns × rows points, given by `pointAt(column, row)`.
template <class PointAt>
void AddSheet(Surface& surface, int columns, int rows, PointAt pointAt) {
    // Recorded before any point is added, since the number of points so far is the index of the
    // sheet's first. A point is then found at first + row * columns + column, which the loops must
    // keep to.
    surface.sheets.push_back(
        {static_cast<uint32_t>(surface.positions.size()), static_cast<uint32_t>(columns), static_cast<uint32_t>(rows)});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Point point = pointAt(column, row);
            surface.positions.push_back(point.position);
            surface.normals.push_back(point.normal);
        }
    }
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

int StepsOf(Vec2 arc, int sides) {
    // `sides` counts a full turn: of 20 sides, 90 degrees take 5 and 100 degrees take 6. The
    // result is at least 1, as it is used as a divisor, and an arc may run backwards.
    return std::max(1, static_cast<int>(std::ceil(std::abs(arc.y - arc.x) / 360 * static_cast<float>(sides))));
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

void AddArc(std::vector<ContourPoint>& profile, Vec2 centre, float radius, Vec2 arc, int sides) {
    const int steps = StepsOf(arc, sides);
    // Includes both ends, so there is one point more than there are steps. The normals point away
    // from the centre whichever way the arc runs.
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Direction(glm::mix(arc.x, arc.y, Share(step, steps)));
        profile.push_back({centre + normal * radius, normal});
    }
}

Surface Revolve(const std::vector<ContourPoint>& profile, Vec2 arc, int sides) {
    const int steps = StepsOf(arc, sides);
    Surface surface;
    // A full turn repeats its first column at the end. The mesh builder recognises a loop by those
    // coinciding points.
    AddSheet(surface, steps + 1, static_cast<int>(profile.size()), [&](int column, int row) {
        const Vec2 around = Direction(glm::mix(arc.x, arc.y, Share(column, steps)));
        // The profile's x is the distance from the axis and its y the height. Angle 0 faces +z and
        // 90 degrees faces +x.
        const auto turned = [&](Vec2 flat) { return Vec3(flat.x * around.y, flat.y, flat.x * around.x); };
        return Point{turned(profile[row].position), turned(profile[row].normal)};
    });
    return surface;
}

Vec3 Unit(Vec3 vector, Vec3 otherwise) {
    return glm::length(vector) > kTiny ? glm::normalize(vector) : otherwise;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // A direction along z leaves nothing of the cross product, and then the x axis is
    // perpendicular to it.
    return Unit(glm::cross(direction, Vec3(0, 0, 1)), Vec3(1, 0, 0));
}

// The frame at `from` whose y axis points at `to`.
Mat4 Pointing(Vec3 from, Vec3 to) {
    // Both are unit vectors at right angles, so their cross product completes the frame without
    // scaling. If the two points coincide, y stays upright.
    const Vec3 y = Unit(to - from, Vec3(0, 1, 0)), x = AnyPerpendicular(y);
    return {Vec4(x, 0), Vec4(y, 0), Vec4(glm::cross(x, y), 0), Vec4(from, 1)};
}

std::vector<uint32_t> NumbersBelow(uint32_t count) {
    std::vector<uint32_t> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

}  // namespace

std::vector<uint32_t> Sheet::Triangles(const std::vector<uint32_t>& keptColumns,
                                       const std::vector<uint32_t>& keptRows) const {
    std::vector<uint32_t> triangles;
    triangles.reserve(6 * keptColumns.size() * keptRows.size());
    // Joins neighbours in the kept lists, not in the grid: with columns 0, 2 and 4 kept, quads
    // span 0 to 2 and 2 to 4. Fewer than two kept rows or columns give no triangles.
    for (size_t y = 1; y < keptRows.size(); ++y) {
        for (size_t x = 1; x < keptColumns.size(); ++x) {
            const uint32_t a = At(keptColumns[x - 1], keptRows[y - 1]), b = At(keptColumns[x], keptRows[y - 1]);
            const uint32_t c = At(keptColumns[x - 1], keptRows[y]), d = At(keptColumns[x], keptRows[y]);
            triangles.insert(triangles.end(), {a, b, c, b, d, c});
        }
    }
    return triangles;
}

Surface Surface::Sphere(Vec3 radii, Vec2 arc, Vec2 latitudes, int sides) {
    std::vector<ContourPoint> profile;
    AddArc(profile, Vec2(0), 1, latitudes, sides);
    // Made as a unit sphere and then stretched, so that Transform also corrects the normals when
    // the radii differ.
    Surface surface = Revolve(profile, arc, sides);
    surface.Transform(Mat4(Vec4(radii.x, 0, 0, 0), Vec4(0, radii.y, 0, 0), Vec4(0, 0, radii.z, 0), Vec4(0, 0, 0, 1)));
    return surface;
}

Surface Surface::Capsule(Vec3 from, Vec3 to, Vec2 radii, int sides, int segments) {
    // Kept above zero because the taper is divided by it.
    const float length = std::max(glm::distance(from, to), kTiny);
    // The latitude at which the tapering side touches both end spheres.
    const float touch = kRadToDeg * std::asin(std::clamp((radii.x - radii.y) / length, -1.0f, 1.0f));
    // Radii of 2 and 1 at a distance of 2 give asin(0.5), or 30 degrees: the first arc runs from
    // -90 to 30 and the last from 30 to 90. The clamp keeps the arcsine defined when one sphere
    // holds the other.
    const Vec2 normal = Direction(touch);
    std::vector<ContourPoint> profile;
    AddArc(profile, Vec2(0), radii.x, {-90, touch}, sides);
    // Only the rows between the ends are added, as the arcs supply the ends themselves; one
    // segment adds none.
    for (int segment = 1; segment < segments; ++segment) {
        const float t = Share(segment, segments);
        profile.push_back({Vec2(0, length * t) + normal * glm::mix(radii.x, radii.y, t), normal});
    }
    AddArc(profile, {0, length}, radii.y, {touch, 90}, sides);
    Surface surface = Revolve(profile, kFullTurn, sides);
    surface.Transform(Pointing(from, to));
    return surface;
}

Surface Surface::Torus(float radius, float thickness, Vec2 arc, int sides) {
    std::vector<ContourPoint> profile;
    // Here `thickness` is the radius of the pipe. Its section gets a third of the sides, so 28
    // around the ring give 9, and never fewer than 4.
    AddArc(profile, {radius, 0}, thickness, kFullTurn, std::max(sides / 3, 4));
    return Revolve(profile, arc, sides);
}

Surface Surface::Box(Vec3 size, float rounding, int cornerSteps) {
    const Vec3 half = size / 2.0f;
    // More than half the shortest side would make the rounded edges overlap.
    const float radius = std::clamp(rounding, 0.0f, std::min({half.x, half.y, half.z}));
    const int steps = radius > 0 ? cornerSteps : 0;
    const int lines = 2 * (steps + 1);
    // Each face carries its half of the rounded edges around it: which edge a line is at, and how far round it.
    const auto across = [&](int line) {
        // With two steps the six lines are 2, 1, 0, 0, 1 and 2 steps round their edges, the first
        // three on the negative side. At the last step the tangent is 1, so the normal leans 45
        // degrees and meets that of the next face.
        const float side = line <= steps ? -1.0f : 1.0f;
        const int step = line <= steps ? steps - line : line - steps - 1;
        // The test for step 0 also keeps a sharp box, which has no steps, from dividing zero by
        // zero.
        return Vec2(side, step == 0 ? 0 : side * std::tan(45 * kDegToRad * Share(step, steps)));
    };
    Surface surface;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            AddSheet(surface, lines, lines, [&](int column, int row) {
                const Vec2 u = across(column), v = across(row);
                // Filling all three components with `side` sets the one along the face's axis; the
                // other two are overwritten below.
                Vec3 corner(side), normal(side);
                corner[(axis + 1) % 3] = u.x;
                normal[(axis + 1) % 3] = u.y;
                corner[(axis + 2) % 3] = v.x;
                normal[(axis + 2) % 3] = v.y;
                normal = glm::normalize(normal);
                // The first term is the centre of the corner's rounding, the second goes out from
                // it to the surface. With radius 0 just the sharp corner remains.
                return Point{corner * (half - radius) + normal * radius, normal};
            });
        }
    }
    return surface;
}

Surface Surface::Quad(Vec2 size) {
    Surface surface;
    AddSheet(surface, 2, 2, [&](int column, int row) {
        const Vec2 corner = (Vec2(column, row) - 0.5f) * size;
        return Point{{corner.x, 0, corner.y}, {0, 1, 0}};
    });
    return surface;
}

Surface Surface::Lathe(std::vector<Vec2> profile, Vec2 arc, int sides) {
    // Closed against the axis, the profile shows by its direction which side is the outside.
    std::vector<Vec2> section = profile;
    section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
    // A profile going up from (1, 0) to (1, 2) closes anticlockwise and stays; the same one going
    // down is reversed. One without area, such as a flat disc, keeps the order it was given.
    if (SignedArea(section) < -kTiny) std::ranges::reverse(profile);
    return Revolve(Contour(profile, false), arc, sides);
}

Surface Surface::Tube(const std::vector<Vec4>& path, bool closed, int sides) {
    struct Hoop {
        Vec3 centre, along, across;
        float radius;
        float lean;  // degrees by which the normals tip along the path
    };
    const int count = static_cast<int>(path.size());
    // A closed path wraps round and an open one repeats its end points, so the direction at an end
    // comes from one span only.
    const auto at = [&](int i) { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Hoop> hoops;
    // A closed tube repeats its first hoop to join the ends.
    for (int i = 0; i < count + (closed ? 1 : 0); ++i) {
        const Vec4 change = at(i + 1) - at(i - 1);
        const Vec3 along = Unit(Vec3(change), Vec3(0, 1, 0));
        // Carrying the last hoop's direction along keeps the hose from twisting.
        const Vec3 last = hoops.empty() ? Vec3(0) : hoops.back().across;
        // Removes from the last hoop's direction the part that lies along the new one. The first
        // hoop, or a turn that leaves nothing over, takes any perpendicular.
        const Vec3 across = Unit(last - along * glm::dot(last, along), AnyPerpendicular(along));
        // A radius shrinking by 1 over a distance of 1 tips the normals 45 degrees forward.
        const float lean = kRadToDeg * std::atan2(-change.w, glm::length(Vec3(change)));
        // Smoothing can carry a radius below zero, which would turn the hoop inside out.
        hoops.push_back({Vec3(at(i)), along, across, std::max(at(i).w, 0.0f), lean});
    }
    if (!closed) {
        // Copies, because the insertions below change which hoop is first and may move them all.
        const Hoop first = hoops.front(), last = hoops.back();
        const auto cap = [](const Hoop& end, float latitude) {
            const Vec2 offset = Direction(latitude) * end.radius;
            return Hoop{end.centre + end.along * offset.y, end.along, end.across, offset.x, latitude};
        };
        const int steps = StepsOf({0, 90}, sides);
        for (int step = 1; step <= steps; ++step) {
            // Each cap hoop goes outside the one before, closing the end with a half sphere. With
            // 8 sides the latitudes are 45 and 90 degrees, the last having shrunk to a point.
            hoops.insert(hoops.begin(), cap(first, -90 * Share(step, steps)));
            hoops.push_back(cap(last, 90 * Share(step, steps)));
        }
    }
    Surface surface;
    AddSheet(surface, sides + 1, static_cast<int>(hoops.size()), [&](int column, int row) {
        const Hoop& hoop = hoops[row];
        const Vec2 around = Direction(360 * Share(column, sides)), lean = Direction(hoop.lean);
        const Vec3 out = hoop.across * around.x + glm::cross(hoop.along, hoop.across) * around.y;
        return Point{hoop.centre + out * hoop.radius, out * lean.x + hoop.along * lean.y};
    });
    return surface;
}

Surface Surface::Extrusion(std::vector<Vec2> outline, float depth, float bevel, int bevelSteps) {
    // Contour and Triangulate both expect an anticlockwise outline.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const std::vector<ContourPoint> contour = Contour(outline, true);
    const float half = depth / 2;
    bevel = std::clamp(bevel, 0.0f, half);

    // The wall's cross-section from back to front: x is outward from the outline, y is along z.
    std::vector<ContourPoint> wall;
    if (bevel > 0) {
        // Four times the steps for a full turn gives exactly `bevelSteps` in this quarter. The arc
        // starts at x = -bevel, where the back face ends.
        AddArc(wall, {-bevel, bevel - half}, bevel, {-90, 0}, 4 * bevelSteps);
        AddArc(wall, {-bevel, half - bevel}, bevel, {0, 90}, 4 * bevelSteps);
    } else {
        wall = {{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
    }
    Surface surface;
    AddSheet(surface, static_cast<int>(contour.size()), static_cast<int>(wall.size()), [&](int column, int row) {
        const ContourPoint &point = contour[column], &section = wall[row];
        // Moving along the mitre shifts every edge by the same distance, so the bevel keeps an
        // even width round corners.
        return Point{Vec3(point.position + point.mitre * section.position.x, section.position.y),
                     Vec3(point.normal * section.normal.x, section.normal.y)};
    });

    std::vector<Vec2> corners, inset;
    for (const ContourPoint& point : contour) {
        // The contour repeats sharp corners and its first point, but the triangulation takes each
        // corner once.
        if (!corners.empty() && (point.position == corners.back() || point.position == corners.front())) continue;
        corners.push_back(point.position);
        inset.push_back(point.position - point.mitre * bevel);
    }
    Surface face{.indices = Triangulate(inset)};
    // Both faces share one list of indices, and their normals tell them apart. Their points are
    // separate from the wall's, which keeps the edge between them crisp in shading.
    for (const float side : {-1.0f, 1.0f}) {
        face.positions.clear();
        for (const Vec2 corner : inset) face.positions.emplace_back(corner, side * half);
        face.normals.assign(inset.size(), Vec3(0, 0, side));
        surface.Append(face);
    }
    return surface;
}

Surface Surface::Lattice(Vec2 size, int columns, int rows, float radius) {
    Surface surface;
    for (const int axis : {0, 1}) {
        const int count = axis == 0 ? columns : rows;
        for (int i = 1; i <= count; ++i) {
            // Spaces the strings evenly without placing any on the rim: three of them get -0.5, 0
            // and 0.5.
            const float offset = 2 * Share(i, count + 1) - 1;
            Vec3 from(0), to(0);
            from[axis] = to[axis] = offset * size[axis] / 2;
            // The strings end on the ellipse that fits inside `size`: at an offset of 0.5 a string
            // has 0.866 of the full length.
            to[1 - axis] = std::sqrt(1 - offset * offset) * size[1 - axis] / 2;
            from[1 - axis] = -to[1 - axis];
            // The profile never touches the axis, so the string is an open tube with three sides.
            Surface string = Lathe({{radius, 0}, {radius, glm::distance(from, to)}}, kFullTurn, kStringSides);
            string.Transform(Pointing(from, to));
            surface.Append(string);
        }
    }
    return surface;
}

std::vector<uint32_t> Surface::AllTriangles() const {
    // Loose triangles first, then each sheet with all its columns and rows, which is the finest
    // level.
    std::vector<uint32_t> all = indices;
    for (const Sheet& sheet : sheets) {
        const std::vector<uint32_t> own = sheet.Triangles(NumbersBelow(sheet.columns), NumbersBelow(sheet.rows));
        all.insert(all.end(), own.begin(), own.end());
    }
    return all;
}

void Surface::Append(const Surface& other) {
    // Taken before the points are added, as all that refers to the other surface shifts by it:
    // with 4 points here, its index 2 becomes 6.
    const auto first = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    for (const Sheet& sheet : other.sheets) sheets.push_back({first + sheet.first, sheet.columns, sheet.rows});
    for (const uint32_t index : other.indices) indices.push_back(first + index);
}

void Surface::Transform(const Mat4& matrix) {
    // Under unequal scaling the plain matrix would tilt normals away from the perpendicular, so
    // they get a matrix of their own.
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (Vec3& position : positions) position = Vec3(matrix * Vec4(position, 1));
    // Scaling changes their length, so they are made unit length again; one that collapses to
    // nothing keeps its old direction.
    for (Vec3& normal : normals) normal = Unit(normalMatrix * normal, normal);
}
