#pragma once

#include <vector>

#include "engine/motion/Spline.h"

// Carries its node along a spline at an even speed, once, in game time.
class SplineFollower final : public Component {
public:
    static void Describe(TypeBuilder<SplineFollower>& type);

    // The journey begins anew.
    void SetSpline(Ref<Spline> spline);
    Ref<Spline> spline() const { return _spline; }
    // Seconds for the whole spline.
    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    // The share of the spline that lies behind, from 0 to 1. Setting it moves the node and runs the triggers passed.
    float percent() const { return _percent; }
    void SetPercent(float percent);
    // Runs `action` when the follower reaches that share of the spline, from either side.
    void AddTrigger(float percent, Action action);

private:
    struct Trigger {
        float percent;
        Action action;
    };

    void OnUpdate() override;
    void Place();

    Ref<Spline> _spline;
    float _duration = 1;
    bool _faceForward = true;
    float _percent = 0;
    std::vector<Trigger> _triggers;  // by percent
};
