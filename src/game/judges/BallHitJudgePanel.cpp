/*
 * Measures the ground distance from ball to player once at the start, then scales the marker each
 * frame by how much of it is gone. Without a ball at the start, _maxDis stays 0 and nothing is
 * updated.
 */
#include "game/judges/BallHitJudgePanel.h"

#include "engine/scene/Registry.h"
#include "framework/ui/UGUIHUD.h"
#include "game/judges/RingBands.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/roles/Player.h"

void BallHitJudgePanel::Describe(TypeBuilder<BallHitJudgePanel>& type) {
    type.Field("minScale", &BallHitJudgePanel::minScale);
    type.Field("maxScale", &BallHitJudgePanel::maxScale);
}

void BallHitJudgePanel::OnWake() {
    _UGUIHUD = node().Get<UGUIHUD>();
}

void BallHitJudgePanel::OnStart() {
    if (!GameManager::Instance->ball) return;
    _UGUIHUD->Tager = GameManager::Instance->ball->node();
    _maxDis = BallDistance();
}

void BallHitJudgePanel::OnUpdate() {
    if (!_UGUIHUD->Tager || _maxDis <= 0) return;
    // With half the distance left, the default scales give 22 + 0.5 * 38 = 41.
    SetRingWidth(node(), minScale + (_maxDis - BallDistance()) / _maxDis * (maxScale - minScale));
    _UGUIHUD->HUDFollow();
}

float BallHitJudgePanel::BallDistance() const {
    return GroundDistance(_UGUIHUD->Tager->position(), GameManager::Instance->player->node().position());
}
