/*
 * StartHitJudge picks the bands, the ring's first width and its speed, from the fields for a serve
 * or from the enemy's level for a take. OnUpdate then narrows the ring, and GetHitResult grades
 * its current width, so the tint shown matches what a tap would get. A take whose ring shrinks to
 * nothing ends in JudgeOver.
 */
#include "game/judges/LineHitJudge.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registry.h"
#include "framework/config/Tables.h"
#include "game/GameHelper.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"

void LineHitJudge::Describe(TypeBuilder<LineHitJudge>& type) {
    type.Field("colorTip", &LineHitJudge::colorTip);
    type.Field("serveShrinkSpd", &LineHitJudge::serveShrinkSpd);
    type.Field("serveLineWidth", &LineHitJudge::serveLineWidth);
    type.Field("serveGoodAWidth", &LineHitJudge::serveGoodAWidth);
    type.Field("servePerfectWidth", &LineHitJudge::servePerfectWidth);
    type.Field("serveGoodBWidth", &LineHitJudge::serveGoodBWidth);
    type.Field("serveBadWidth", &LineHitJudge::serveBadWidth);
    type.Field("hitLineWidth", &LineHitJudge::hitLineWidth);
}

void LineHitJudge::OnWake() {
    _lineRectTrans = node().FindBelow("Line");
    _holeTrans = node().FindBelow("Hole");
    _judgeSpRender = node().FindBelow("Perfect")->GetBelow<SpriteRenderer>();
    _lineSpRender = _lineRectTrans->GetBelow<SpriteRenderer>();
    _lineWidth = hitLineWidth;
    _bands = RingBands::ShownBy(node());
    _baseRootScale = node().localScale().x;
}

void LineHitJudge::StartHitJudge(JudgeType type) {
    const Ref<Ball> ball = GameManager::Instance->ball;
    if (!ball) return;
    _updateHitJudge = true;
    if (ball->GetTotalFlyTime() <= 0) {
        InitServeJudgeRange();
        _judgeType = JudgeType::Server;
        _lineWidth = serveLineWidth;
        _shrinkSpd = serveShrinkSpd;
    } else {
        InitTakeJudgeRange();
        _judgeType = type;
        _lineWidth = hitLineWidth;
        // From 8 to a goodA of 2 in a flight of 1.5 s is 4 a second. This comes before ShowBands,
        // so it uses the band's full width.
        _shrinkSpd = (_lineWidth - _bands.goodA) / ball->GetTotalFlyTime();
    }
    ShowBands(_judgeType == JudgeType::PerfectTake ? 1 / ball->GetSpdUpRatio(HitResult::Perfect) : 1);
    ShowRingColor();
    SetRingWidth(*_lineRectTrans, _lineWidth);
}

void LineHitJudge::InitServeJudgeRange() {
    _bands = {serveGoodAWidth, servePerfectWidth, serveGoodBWidth, serveBadWidth};
}

void LineHitJudge::InitTakeJudgeRange() {
    const EnemyPropertyTemplate& row = GameHelper::GetEnemyPropertyTem(RecordUtil::enemyLevel);
    _bands = {row.area_goodA, row.area_perfect, row.area_goodB, row.area_bad};
}

void LineHitJudge::ShowBands(float share) {
    _bands = {_bands.goodA * share, _bands.perfect * share, _bands.goodB * share, _bands.bad};
    _bands.ShowOn(node());
    SetRingWidth(*_holeTrans, _bands.goodB);
    // At a share of 0.8 a band of 2 becomes 1.6, and the root grows by 1.25, so it still looks 2
    // wide. Starting from the scale read in OnWake keeps repeated calls from adding up.
    node().SetLocalScale({_baseRootScale / share, _baseRootScale / share, 1});
}

void LineHitJudge::OnUpdate() {
    if (!_updateHitJudge) return;
    _lineWidth -= _shrinkSpd * Time::delta();
    if (_lineWidth <= 0 && _judgeType == JudgeType::Server) {
        // At the default speed a serve's ring starts over about every 1.6 s.
        _lineWidth = serveLineWidth;
    } else if (_lineWidth <= 0) {
        // Cleared first, so that the miss is reported once for this ring.
        _updateHitJudge = false;
        JudgeOver();
    }
    ShowRingColor();
    SetRingWidth(*_lineRectTrans, _lineWidth);
}

void LineHitJudge::ShowRingColor() {
    if (!colorTip) return;
    const HitResult grade = GetHitResult();
    _judgeSpRender->color = _lineSpRender->color = RingColor(grade);
    // The ball is fetched again and checked, as this also runs after JudgeOver.
    if (const Ref<Ball> ball = GameManager::Instance->ball) ball->ChangeColorLevel(BallColorLevel(grade));
}
