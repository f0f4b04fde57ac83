#include "engine/motion/CameraDirector.h"

#include "engine/core/Time.h"
#include "engine/motion/CameraNoise.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Roster.h"

namespace {

Roster<CameraDirector> sRunning;

Vec3 PointAhead(const Shot& shot, float distance) {
    return shot.position + shot.rotation * kForward * distance;
}

}  // namespace

void CameraDirector::Describe(TypeBuilder<CameraDirector>& type) {
    type.Field("blendTime", &CameraDirector::_blendTime);
    type.Field("blendEase", &CameraDirector::_blendEase);
}

void CameraDirector::OnEnable() {
    sRunning.Add(this);
}

void CameraDirector::OnDisable() {
    sRunning.Remove(this);
}

void CameraDirector::StepAll() {
    sRunning.ForEach([](CameraDirector& director) { director.Step(); });
}

void CameraDirector::Step() {
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    if (!live) return;
    if (live != _live) SwitchTo(*live);

    Shot shot = live->TakeShot(Time::delta());
    if (_blend) shot = Blended(shot);
    _shown = shot;
    if (const auto noise = live->node().Get<CameraNoise>(); noise && noise->running())
        noise->Shake(shot, Time::delta());

    node().SetPosition(shot.position);
    node().SetRotation(shot.rotation);
    node().Get<Camera>()->fieldOfView = shot.fieldOfView;
}

void CameraDirector::SwitchTo(VirtualCamera& camera) {
    _live = camera;
    camera.Snap();
    // From what is on screen, so that a switch in the middle of a blend does not jump.
    _blend.reset();
    if (_shown) _blend = Blend{*_shown, camera._blendTime.value_or(_blendTime)};
}

// The view orbits a point that moves from one subject to the other: a figure stays in the picture while the camera
// goes round it, and the horizon stays level.
Shot CameraDirector::Blended(const Shot& to) {
    Blend& blend = *_blend;
    blend.elapsed += Time::delta();
    if (Time::HasReached(blend.elapsed, blend.duration)) {
        _blend.reset();
        return to;
    }
    const Shot& from = blend.from;
    const float share = Eased(_blendEase, blend.elapsed / blend.duration);

    const Vec3 fromAngles = ToEuler(from.rotation), toAngles = ToEuler(to.rotation);
    // Kept from frame to frame, or a goal about half a turn away could change the side that the camera goes round.
    blend.yawTurn += AngleDelta(fromAngles.y + blend.yawTurn, toAngles.y);
    const Vec3 turn(toAngles.x - fromAngles.x, blend.yawTurn, AngleDelta(fromAngles.z, toAngles.z));

    const float fromDistance = from.subjectDistance.value_or(to.subjectDistance.value_or(0));
    const float toDistance = to.subjectDistance.value_or(fromDistance);
    const float distance = Lerp(fromDistance, toDistance, share);
    const Vec3 subject = Lerp(PointAhead(from, fromDistance), PointAhead(to, toDistance), share);
    const Quat rotation = FromEuler(fromAngles + turn * Clamp01(share));
    return {subject - rotation * kForward * distance, rotation, Lerp(from.fieldOfView, to.fieldOfView, share),
            distance};
}
