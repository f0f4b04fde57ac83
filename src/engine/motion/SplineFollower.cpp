/*
 * Advances a share of the spline on each update and puts the node there. OnUpdate goes through the
 * public SetPercent, which moves the node first and then runs the triggers between the old share
 * and the new. At 1 the updates stop, until the share is set lower or SetSpline resets it.
 */
#include "engine/motion/SplineFollower.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

void SplineFollower::Describe(TypeBuilder<SplineFollower>& type) {
    type.Field("spline", &SplineFollower::_spline);
    type.Field("duration", &SplineFollower::_duration);
    type.Field("faceForward", &SplineFollower::_faceForward);
}

void SplineFollower::SetSpline(Ref<Spline> spline) {
    _spline = spline;
    _percent = 0;
}

void SplineFollower::AddTrigger(float percent, Action action) {
    _triggers.insert(std::ranges::upper_bound(_triggers, percent, {}, &Trigger::percent), {percent, std::move(action)});
}

void SplineFollower::OnUpdate() {
    if (!_spline || _percent >= 1) return;
    const float travelled = _percent * _duration + Time::delta();
    // Arrival sets exactly 1, so rounding in the summed steps cannot leave the follower just
    // short.
    SetPercent(Time::HasReached(travelled, _duration) ? 1 : _percent + Time::delta() / _duration);
}

void SplineFollower::SetPercent(float percent) {
    const float from = _percent, to = Clamp01(percent);
    _percent = to;
    if (_spline) Place();

    // Gathered first, since a trigger may add others. One at the very start runs as the follower sets off.
    std::vector<Action> passed;
    for (const auto& [at, action] : _triggers) {
        if (to > from && (at > from || from == 0) && at <= to) passed.push_back(action);
        // Going back, the highest share runs first: from 0.8 to 0.2, a trigger at 0.5 precedes one
        // at 0.3.
        if (to < from && at < from && at >= to) passed.insert(passed.begin(), action);
    }
    for (const Action& action : passed) RunGuarded(action);
}

void SplineFollower::Place() {
    node().SetPosition(_spline->PositionAt(_percent));
    if (!_faceForward) return;
    constexpr float kGlance = 0.01f;
    node().SetRotation(LookRotation(_spline->PositionAt(_percent + kGlance) - _spline->PositionAt(_percent - kGlance)));
}
