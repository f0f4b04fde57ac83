/*
 * Helpers over glm that handle degenerate input. Lengths under kTiny count as zero: Normalized
 * turns such a vector into kZero, and LookRotation and InverseAffine test for that to choose a
 * substitute. The conversions to int end in TruncateToInt, which limits the range.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <limits>

namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

Color Lerp(Color from, Color to, float t) {
    return Color::From(Lerp(from.ToVec4(), to.ToVec4(), t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 MoveToward(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // From 0 to 10 with a limit of 4, the step is 10 * (4 / 10) = 4. The second test avoids
    // dividing by zero when the limit is negative.
    return distance <= maxDistance || distance < kTiny ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length < kTiny ? kZero : v / length;
}

float GroundDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

float AngleDelta(float from, float to) {
    // 350 to 10 gives remainder(-340, 360) = 20; an exact half turn comes out as 180, never -180.
    const float delta = std::remainder(to - from, 360.0f);
    return delta <= -180 ? delta + 360 : delta;
}

Quat FromEuler(Vec3 degrees) {
    return AroundAxis(degrees.y, kUp) * AroundAxis(degrees.x, kRight) * AroundAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element just past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-m[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
    if (std::abs(m[2].y) > 1 - kTiny) return Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0) * kRadToDeg;
    return Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)) * kRadToDeg;
}

Quat AroundAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Forward lies along `up`, or `up` is zero, so an axis that is not parallel to forward stands
    // in.
    if (x == kZero) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(Quat rotation) {
    // Holds for unit quaternions only.
    return glm::conjugate(rotation);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 InverseAffine(const Mat4& matrix) {
    glm::mat3 axes(matrix);
    for (int i = 0; i < 3; ++i) {
        if (glm::length(axes[i]) >= kTiny) continue;
        // Scale (2, 3, 0) leaves the third axis empty; the unit normal of the other two replaces
        // it, and the matrix can be inverted.
        axes[i] = Normalized(glm::cross(axes[(i + 1) % 3], axes[(i + 2) % 3]));
        if (axes[i] == kZero) axes[i][i] = 1;
    }
    const glm::mat3 inverse = glm::determinant(axes) == 0 ? glm::mat3(1) : glm::inverse(axes);
    Mat4 result(inverse);
    result[3] = Vec4(-(inverse * Vec3(matrix[3])), 1);
    return result;
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so it is clamped, not wrapped.
    return TruncateToInt(static_cast<double>(a) + b);
}
