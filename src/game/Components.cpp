/*
 * Hands the court's component types to the engine's Registry in a single call and keeps no state
 * of its own. A type must be declared before it can stand in a template argument list, so a new
 * component needs both its include above and a place in one of the lists below.
 */
#include "game/Components.h"

#include "engine/scene/Registry.h"
#include "game/camera/CameraManager.h"
#include "game/camera/TargetPosFollower.h"
#include "game/effects/GhostEffect.h"
#include "game/effects/GhostShadow.h"
#include "game/effects/HealthBar.h"
#include "game/effects/Run.h"
#include "game/effects/StarLineDrawer.h"
#include "game/judges/BallHitJudgePanel.h"
#include "game/judges/LineHitJudge.h"
#include "game/judges/OperPanel.h"
#include "game/judges/RangeHitJudge.h"
#include "game/match/AreaManager.h"
#include "game/match/Ball.h"
#include "game/match/CourtTrigger.h"
#include "game/match/GameManager.h"
#include "game/match/PerfectItem.h"
#include "game/record/GameSetting.h"
#include "game/roles/BreakApart.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "game/roles/RacketDestruction.h"
#include "game/roles/RoleAnimControl.h"
#include "game/skills/CurveBall.h"
#include "game/skills/SkillJudge.h"
#include "game/skills/SkillJudgeLine.h"
#include "game/startup/GameApplication.h"

// The calls group the types by area: start-up and settings, match, roles, judges, skills, camera,
// effects. No call uses a result of another, so a new type simply joins the group it belongs to.
void RegisterCourtComponents() {
    Registry::Add<GameApplication, GameSetting>();
    Registry::Add<GameManager, AreaManager, Ball, CourtTrigger, PerfectItem>();
    Registry::Add<Player, Enemy, RoleAnimControl, RacketDestruction, BreakApart>();
    Registry::Add<OperPanel, LineHitJudge, RangeHitJudge, BallHitJudgePanel>();
    Registry::Add<CurveBall, SkillJudge, SkillJudgeLine>();
    Registry::Add<CameraManager, TargetPosFollower>();
    Registry::Add<GhostEffect, GhostShadow, StarLineDrawer, Run, HealthBar>();
}
