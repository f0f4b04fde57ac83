/*
 * Keeps a curve through points in the node's own space and converts to and from world space in the
 * public calls. Whatever changes a point must call Measure, which adds up the chords between 24
 * samples a span into _lengths. PositionAt searches that table to turn a share of the length into
 * a place on the curve, so equal shares cover nearly equal distances.
 */
#include "engine/motion/Spline.h"

#include "engine/motion/Hermite.h"
#include "engine/scene/Registry.h"

namespace {

constexpr float kSamplesPerSpan = 24;

// Spacing the points by the root of their distance keeps the curve from looping where they lie unevenly.
float Spacing(Vec3 from, Vec3 to) {
    // Slope divides by spacings, so points that coincide must not give zero.
    constexpr float kLeast = 1e-3f;
    return std::max(std::sqrt(glm::distance(from, to)), kLeast);
}

// The slope at `point` of the parabola through all three.
Vec3 Slope(Vec3 before, Vec3 point, Vec3 after) {
    const float in = Spacing(before, point), out = Spacing(point, after);
    // The nearer neighbour weighs more: with in 1 and out 2, the incoming chord's slope counts two
    // thirds.
    return ((point - before) * (out / in) + (after - point) * (in / out)) / (in + out);
}

}  // namespace

void Spline::Describe(TypeBuilder<Spline>& type) {
    type.Setter("points", &Spline::SetLocalPoints);
}

Vec3 Spline::point(int index) const {
    return node().ToWorld(_points.at(static_cast<std::size_t>(index)));
}

void Spline::SetPoint(int index, Vec3 position) {
    _points.at(static_cast<std::size_t>(index)) = node().ToLocal(position);
    Measure();
}

void Spline::SetLocalPoints(const std::vector<Vec3>& points) {
    if (points.size() < 2) throw std::runtime_error("a spline needs two points or more");
    _points = points;
    Measure();
}

Vec3 Spline::PositionAt(float percent) const {
    if (_points.empty()) return node().position();
    const float length = Clamp01(percent) * _lengths.back();
    // The entry found is strictly greater than its predecessor, so the division below never meets
    // a zero gap, even where samples coincide.
    const auto after = std::ranges::upper_bound(_lengths, length);
    if (after == _lengths.end()) return point(pointCount() - 1);
    const auto before = std::prev(after);
    const float sample = static_cast<float>(before - _lengths.begin()) + (length - *before) / (*after - *before);
    return node().ToWorld(LocalPositionAt(sample / kSamplesPerSpan));
}

Vec3 Spline::LocalPositionAt(float place) const {
    const std::size_t last = _points.size() - 1;
    // The last point belongs to the span before it: with three points, place 2 gives i 1 and a
    // fraction of 1.
    const std::size_t i = std::min(static_cast<std::size_t>(place), last - 1);
    const Vec3 from = _points[i], to = _points[i + 1];
    // Beyond its ends the curve goes straight on.
    const Vec3 before = i > 0 ? _points[i - 1] : from + (from - to);
    const Vec3 after = i + 1 < last ? _points[i + 2] : to + (to - from);
    const float span = Spacing(from, to);
    // Slopes are per unit of spacing, and the factor makes them per span.
    return Hermite(from, Slope(before, from, to) * span, to, Slope(from, to, after) * span,
                   place - static_cast<float>(i));
}

void Spline::Measure() {
    _lengths.assign(1, 0);
    Vec3 previous = _points.front();
    for (float sample = 1; sample <= kSamplesPerSpan * static_cast<float>(pointCount() - 1); ++sample) {
        const Vec3 position = LocalPositionAt(sample / kSamplesPerSpan);
        _lengths.push_back(_lengths.back() + glm::distance(previous, position));
        previous = position;
    }
}
