/*
 * Launches the match ball for a lesson: the guide status picks the grade, and the grade sets the
 * force before the match is told of the hit.
 */
#include "tutorial/GuideRobot.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"

void GuideRobot::ServeBall(Vec3 pos) {
    GuideHit(pos, RecordUtil::guideStatus == GuideStatus::CriHit ? HitResult::Perfect : HitResult::Good);
}

void GuideRobot::GuideHit(Vec3 targetPos, HitResult result) {
    GameManager& match = *GameManager::Instance;
    // An assigned target replaces the position passed in.
    if (assignHitTargetTrans) targetPos = assignHitTargetTrans->position();
    match.ball->rb->SetKinematic(false);
    LaunchBall(targetPos, result, false, result == HitResult::Perfect ? upForce / 2 : upForce);
    ShowStrike(result);
    match.OnGuideHitBall(targetPos, result);
}
