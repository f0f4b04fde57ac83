/*
 * Closes a stroke that was not answered: it clears the panel, shows the miss, and then settles
 * what it costs.
 */
#include "game/judges/HitJudge.h"

#include "game/effects/Effects.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Player.h"
#include "game/skills/SkillManager.h"
#include "tutorial/GuideManager.h"

void HitJudge::JudgeOver() {
    GameManager& match = *GameManager::Instance;
    match.HideOperPanel();
    Effects::SpawnGrade("miss", match.player->node());
    match.player->PlayAnim("Idle");

    const SkillTemplate* skill = SkillManager::Instance()->curSkillTem;
    // When Suffer returns true, the skill is not ended here and no point is lost.
    if (match.ball && skill && skill->forceDamage && match.player->Suffer(match.ball->GetRealDamage(), skill, true)) {
        return;
    }
    // A powered ball ends with its miss, whether that hurt or not.
    if (IsOfType(skill, SkillType::Hit)) SkillManager::Instance()->SkillOver();
    // During the tutorial the guide is told instead, and no point is lost here.
    RecordUtil::IsGuideCompleted() ? match.LosePoint() : GuideManager::Instance->OnJudgeCheckOver();
}
