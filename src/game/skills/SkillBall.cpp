/*
 * Measures in each frame how far the ball has come toward its taker, and fires the callbacks of
 * the sides that are switched on.
 */
#include "game/skills/SkillBall.h"

#include "engine/scene/Node.h"
#include "game/match/GameManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"

namespace {

constexpr float kEnemyRange = 0.95f;

}  // namespace

void SkillBall::OnUpdate() {
    const GameManager& match = *GameManager::Instance;
    if (checkEnemy && match.enemy && MeasureProgress(match.enemy->node()) >= kEnemyRange) EnterEnemyRange();
    if (checkPlayer && match.player && MeasureProgress(match.player->node()) >= 1) onEnterPlayerRange();
}

void SkillBall::EnterEnemyRange() {
    // The flag drops before the callback runs, so the frame check and a route's end can both call
    // this and only the first counts.
    if (std::exchange(checkEnemy, false)) onEnterEnemyRange();
}

float SkillBall::MeasureProgress(const Node& taker) {
    if (targetDistance > 0) curDisPercent = 1 - glm::distance(taker.position(), node().position()) / targetDistance;
    return curDisPercent;
}
