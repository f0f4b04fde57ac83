/*
 * Works out a shot from the camera's node and its optional follow and look targets, closing each
 * gap gradually. Enabled cameras stand in sRunning in the order they were enabled, and Live gives
 * the last. TakeShot keeps the smoothed values between calls; an empty one starts at its goal,
 * which is how Snap skips the easing.
 */
#include "engine/motion/VirtualCamera.h"

#include <vector>

#include "engine/scene/Registry.h"

namespace {

std::vector<VirtualCamera*> sRunning;

// The share of a gap that is left after `seconds`, when all but a hundredth is closed in `damping` seconds.
float GapLeft(float damping, float seconds) {
    constexpr float kLeftOver = 0.01f;
    // With a damping of 2, one second leaves a tenth. Shares of successive steps multiply, so the
    // frame rate does not change the pace toward a still goal.
    return damping > 0 ? std::pow(kLeftOver, seconds / damping) : 0;
}

void Chase(std::optional<Vec3>& point, Vec3 goal, Vec3 damping, float seconds) {
    if (!point) point = goal;
    for (int axis = 0; axis < 3; ++axis)
        (*point)[axis] = Lerp(goal[axis], (*point)[axis], GapLeft(damping[axis], seconds));
}

}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("follow", &VirtualCamera::_follow);
    type.Field("followOffset", &VirtualCamera::_followOffset);
    type.Field("followDamping", &VirtualCamera::_followDamping);
    type.Field("offsetTurns", &VirtualCamera::_offsetTurns);
    type.Field("lookAt", &VirtualCamera::_lookAt);
    type.Field("lookOffset", &VirtualCamera::_lookOffset);
    type.Field("lookDamping", &VirtualCamera::_lookDamping);
    type.Field("turnDamping", &VirtualCamera::_turnDamping);
    type.Field("zoomDamping", &VirtualCamera::_zoomDamping);
    type.Field("fieldOfView", &VirtualCamera::_fieldOfView);
    type.Setter<float>("blendTime", [](VirtualCamera& camera, float seconds) { camera._blendTime = seconds; });
}

Ref<VirtualCamera> VirtualCamera::Live() {
    return sRunning.empty() ? nullptr : sRunning.back();
}

void VirtualCamera::SetFollow(Ref<Node> target) {
    _follow = target;
    // A change straight to another target keeps the point, so the camera glides over instead of
    // jumping.
    if (!target) _followed.reset();
}

void VirtualCamera::SetLookAt(Ref<Node> target) {
    _lookAt = target;
    if (!target) _lookedAt.reset();
}

void VirtualCamera::OnEnable() {
    sRunning.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(sRunning, this);
}

void VirtualCamera::Snap() {
    _followed.reset();
    _lookedAt.reset();
    _yaw.reset();
    _shownField.reset();
}

Shot VirtualCamera::TakeShot(float seconds) {
    if (_follow) Chase(_followed, _follow->position(), _followDamping, seconds);
    if (_lookAt) Chase(_lookedAt, _lookAt->position() + _lookOffset, _lookDamping, seconds);

    const float ownYaw = ToEuler(node().rotation()).y;
    // How far the shown yaw still trails the node's: own 10 and shown 350 differ by -20, and with
    // half left the lag is -10 and the new yaw 0.
    const float lag = AngleDelta(ownYaw, _yaw.value_or(ownYaw)) * GapLeft(_turnDamping, seconds);
    _yaw = ownYaw + lag;
    _shownField = Lerp(_fieldOfView, _shownField.value_or(_fieldOfView), GapLeft(_zoomDamping, seconds));

    Shot shot{node().position(), AroundAxis(lag, kUp) * node().rotation(), *_shownField, std::nullopt};
    if (_followed) {
        // With both targets, the offset turns with the line between them, not with the node's yaw.
        const float heading = _lookedAt ? ToEuler(LookRotation(*_lookedAt - *_followed)).y : *_yaw;
        const Vec3 offset = _offsetTurns ? AroundAxis(heading, kUp) * _followOffset : _followOffset;
        shot.position = *_followed + offset;
        shot.subjectDistance = glm::length(offset);
    }
    if (_lookedAt) {
        // Needs the final position, so it comes after the follow step; it replaces the node's
        // rotation and the follow distance.
        shot.rotation = LookRotation(*_lookedAt - shot.position);
        shot.subjectDistance = glm::distance(*_lookedAt, shot.position);
    }
    return shot;
}
