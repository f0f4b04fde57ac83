#include "engine/motion/VirtualCamera.h"

#include <vector>

#include "engine/scene/Registry.h"

namespace {

std::vector<VirtualCamera*> sRunning;

// `damping` is, for each axis, the seconds in which all but a hundredth of a gap is closed.
void Chase(std::optional<Vec3>& point, Vec3 goal, Vec3 damping, float seconds) {
    constexpr float kLeftOver = 0.01f;
    if (!point) point = goal;
    for (int axis = 0; axis < 3; ++axis) {
        const float kept = damping[axis] > 0 ? std::pow(kLeftOver, seconds / damping[axis]) : 0;
        (*point)[axis] = Lerp(goal[axis], (*point)[axis], kept);
    }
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
    type.Field("fieldOfView", &VirtualCamera::_fieldOfView);
    type.Setter<float>("blendTime", [](VirtualCamera& camera, float seconds) { camera._blendTime = seconds; });
}

Ref<VirtualCamera> VirtualCamera::Live() {
    return sRunning.empty() ? nullptr : sRunning.back();
}

void VirtualCamera::SetFollow(Ref<Node> target) {
    _follow = target;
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
}

Shot VirtualCamera::TakeShot(float seconds) {
    if (_follow) Chase(_followed, _follow->position(), _followDamping, seconds);
    if (_lookAt) Chase(_lookedAt, _lookAt->position() + _lookOffset, _lookDamping, seconds);

    Shot shot{node().position(), node().rotation(), _fieldOfView, std::nullopt};
    if (_followed) {
        const Vec3 offset = _offsetTurns ? AroundAxis(ToEuler(shot.rotation).y, kUp) * _followOffset : _followOffset;
        shot.position = *_followed + offset;
        shot.subjectDistance = glm::length(offset);
    }
    if (_lookedAt) {
        shot.rotation = LookRotation(*_lookedAt - shot.position);
        shot.subjectDistance = glm::distance(*_lookedAt, shot.position);
    }
    return shot;
}
