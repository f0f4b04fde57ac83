/*
 * Reads the reach of its two zones once from the scene, then compares the z positions of ball and
 * player whenever a grade is wanted. While updating, it shows that grade on the sprite and the
 * ball, and passes a miss on to JudgeOver.
 */
#include "game/judges/RangeHitJudge.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/GameHelper.h"
#include "game/judges/RingBands.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/roles/Player.h"

void RangeHitJudge::OnWake() {
    Node& perfect = *node().FindBelow("Perfect");
    _goodAWidth = node().FindBelow("GoodA")->localScale().x;
    _perfectWidth = perfect.localScale().x;
    _perfectJudgeSpRender = perfect.GetBelow<SpriteRenderer>();
}

void RangeHitJudge::StartHitJudge(JudgeType /*type*/) {
    if (GameManager::Instance->ball) _isUpdateHitJudge = true;
}

HitResult RangeHitJudge::GetHitResult() const {
    const GameManager& match = *GameManager::Instance;
    if (!match.ball) return HitResult::Miss;
    const float past = match.ball->node().position().z - match.player->node().position().z;
    // The narrower zone is tested first, as it lies inside the other. With reaches of 0.5 and 2, a
    // ball at -1.5 is Good, at -3 an early miss and at 2.5 a miss.
    if (std::abs(past) <= _perfectWidth) return HitResult::Perfect;
    if (std::abs(past) <= _goodAWidth) return HitResult::Good;
    return past > 0 ? HitResult::Miss : HitResult::EarlyMiss;
}

void RangeHitJudge::OnUpdate() {
    if (!_isUpdateHitJudge) return;
    static const Color kPerfectColor = GameHelper::HexToColor("FFDA00FF");
    const HitResult grade = GetHitResult();
    _perfectJudgeSpRender->color = grade == HitResult::Perfect ? kPerfectColor : kWhite;
    if (const Ref<Ball> ball = GameManager::Instance->ball) ball->ChangeColorLevel(BallColorLevel(grade));
    if (grade == HitResult::Miss) JudgeOver();
}
