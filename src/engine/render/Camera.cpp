/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * screen conversions only scale those of the viewport.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"

namespace {

constexpr float kLeastDepth = 1e-5f;

// In the order of enabling; a camera that is disabled and enabled again goes to the end.
std::vector<Camera*> sRunning;

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("skyTop", &Camera::skyTop);
    type.Field("skyHorizon", &Camera::skyHorizon);
    type.Field("skyBlendAngle", &Camera::skyBlendAngle);
}

Ref<Camera> Camera::Main() {
    return sRunning.empty() ? nullptr : sRunning.front();
}

void Camera::OnEnable() {
    sRunning.push_back(this);
}

void Camera::OnDisable() {
    std::erase(sRunning, this);
}

Mat4 Camera::ViewMatrix() const {
    // The node's scale is left out, so it does not change the picture.
    return InverseAffine(Compose(node().position(), node().rotation(), kOne));
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, kAspect, nearClip, farClip);
}

Vec2 Camera::HalfExtent() const {
    // At 60 degrees the tangent of 30 gives about 0.577 upwards and 0.325 sideways.
    return Vec2(kAspect, 1) * std::tan(fieldOfView * kDegToRad / 2);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = TransformPoint(ViewMatrix(), point);
    // Keeps a point in the camera's own plane from dividing by zero; the z returned is still the
    // true one.
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    return {Vec2(seen) / (HalfExtent() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return node().position() + node().rotation() * (Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(), 1) * point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::width(), Screen::height(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(Screen::width(), Screen::height(), 1));
}
