#pragma once

#include "engine/scene/Component.h"
#include "game/GameTypes.h"

// Turns the moment of a tap into a grade.
class HitJudge : public Component {
public:
    // Of the live ball; nothing without one.
    virtual void StartHitJudge(JudgeType /*type*/) {}
    virtual void StopUpdateHitJudge() {}
    virtual void ResumeUpdateHitJudge() {}
    // What a tap would get now.
    virtual HitResult GetHitResult() const { return HitResult::Miss; }

protected:
    // The time ran out without a tap.
    void JudgeOver();
};
