#pragma once

#include "game/roles/Role.h"

// A ball machine for the take lessons: a role that only serves. The tutorial as it ships has the opponent serve.
class GuideRobot final : public Role {
public:
    // With the grade of the running lesson.
    void ServeBall(Vec3 pos);
    // Launches the live ball at once, with no swing or hit stop. A Perfect one takes half the time.
    void GuideHit(Vec3 targetPos, HitResult result);

private:
    void SuperOnUpdate() override {}
};
