#include "game/match/CourtTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "tutorial/GuideManager.h"

void CourtTrigger::OnTriggerEnter(Collider& other) {
    // At a corner a ball enters two volumes at once, and the first removes it.
    if (other.node().tag() != Ball::kTag || !other.node().active()) return;
    Ball& ball = *other.node().Get<Ball>();
    ball.Remove();
    GameManager::Instance->OnBallDestroy();
    if (!RecordUtil::IsGuideCompleted()) GuideManager::Instance->OnBallOut(ball.GetIsPlayerHit());
}
