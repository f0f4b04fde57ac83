#include "game/match/CourtTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "tutorial/GuideManager.h"

void CourtTrigger::OnTriggerEnter(Collider& other) {
    if (other.node().tag() != Ball::kTag) return;
    Ball& ball = *other.node().Get<Ball>();
    // At a corner it enters two volumes at once.
    if (!ball.MarkOut()) return;
    GameManager::Instance->OnBallDestroy();
    if (!RecordUtil::IsGuideCompleted()) GuideManager::Instance->OnBallOut(ball.GetIsPlayerHit());
    ball.node().Destroy();
}
