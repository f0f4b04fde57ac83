#pragma once

#include "game/judges/HitJudge.h"
#include "game/judges/RingBands.h"

class SpriteRenderer;

// The timing ring. For a serve it shrinks again and again until the tap; for a take it shrinks once, and reaches the
// outermost band when the ball lands.
class LineHitJudge final : public HitJudge {
public:
    static void Describe(TypeBuilder<LineHitJudge>& type);

    bool colorTip = true;
    float serveShrinkSpd = 5, serveLineWidth = 8;
    float serveGoodAWidth = 1.5f, servePerfectWidth = 1.2f, serveGoodBWidth = 0.8f, serveBadWidth = 0.3f;
    float hitLineWidth = 8;

    // A ball that has not been struck yet is judged as a serve, whatever `type` says.
    void StartHitJudge(JudgeType type) override;
    void StopUpdateHitJudge() override { _updateHitJudge = false; }
    void ResumeUpdateHitJudge() override { _updateHitJudge = true; }
    HitResult GetHitResult() const override { return _bands.Grade(_lineWidth); }

private:
    void OnWake() override;
    void OnUpdate() override;

    void InitServeJudgeRange();
    void InitTakeJudgeRange();
    // Narrows the three outer bands to `share`, and enlarges the judge by as much, so that they look the same.
    void ShowBands(float share);
    void ShowRingColor();
    // The tutorial has no need of the ring's own step.
    void CheckGuideHit() {}

    Ref<Node> _lineRectTrans, _holeTrans;
    Ref<SpriteRenderer> _judgeSpRender, _lineSpRender;
    float _baseRootScale = 1;
    RingBands _bands;
    float _lineWidth = 0, _shrinkSpd = 0;
    JudgeType _judgeType = JudgeType::Normal;
    bool _updateHitJudge = false;
};
