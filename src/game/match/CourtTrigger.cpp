#include "game/match/CourtTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Enemy.h"
#include "tutorial/GuideManager.h"

namespace {

// A kinematic ball is held by a hit stop.
bool IsBeingTaken(const Ball& ball) {
    const GameManager& match = *GameManager::Instance;
    if (ball.rb->kinematic()) return true;
    return ball.GetIsPlayerHit() ? match.enemy && match.enemy->awaitsBall() : match.operPanel->activeSelf();
}

}  // namespace

void CourtTrigger::OnTriggerEnter(Collider& other) {
    if (other.node().tag() == Ball::kTag) StartRoutine(RemoveAfterItsTake(other.node().Get<Ball>()));
}

// Long frames can carry a fast ball this far before its take is over. Leaving scores nothing, so to remove it then
// would stop the match for good.
Routine CourtTrigger::RemoveAfterItsTake(Ref<Ball> ball) {
    const bool isPlayerHit = ball->GetIsPlayerHit();
    // It may be returned after all, or at a corner be removed by the other volume.
    const auto isStillOut = [&] { return ball && ball->node().active() && ball->GetIsPlayerHit() == isPlayerHit; };
    while (isStillOut() && IsBeingTaken(*ball)) co_await NextFrame{};
    if (!isStillOut()) co_return;

    ball->Remove();
    GameManager::Instance->OnBallDestroy();
    if (!RecordUtil::IsGuideCompleted()) GuideManager::Instance->OnBallOut(isPlayerHit);
}
