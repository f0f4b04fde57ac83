/*
 * Passes the ball's touch on to GameManager; other colliders are ignored, and the item does not
 * remove itself.
 */
#include "game/match/PerfectItem.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"

void PerfectItem::OnTriggerEnter(Collider& other) {
    if (other.node().tag() == Ball::kTag) GameManager::Instance->StartForcePerfectBuff();
}
