#pragma once

#include "game/judges/HitJudge.h"

class SpriteRenderer;

// Grades by how far the ball is from the player along the court. The x scales of the nodes "GoodA" and "Perfect"
// are how far those zones reach to either side.
class RangeHitJudge final : public HitJudge {
public:
    void StartHitJudge(JudgeType type) override;
    void StopUpdateHitJudge() override { _isUpdateHitJudge = false; }
    void ResumeUpdateHitJudge() override { _isUpdateHitJudge = true; }
    HitResult GetHitResult() const override;

private:
    void OnWake() override;
    void OnUpdate() override;

    bool _isUpdateHitJudge = false;
    float _goodAWidth = 0, _perfectWidth = 0;
    Ref<SpriteRenderer> _perfectJudgeSpRender;
};
