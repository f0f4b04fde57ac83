// Losing hit points, and the death.

#include "engine/motion/Tween.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/PanelManager.h"
#include "game/GameHelper.h"
#include "game/camera/CameraManager.h"
#include "game/effects/Effects.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/GameSpeed.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Role.h"
#include "screens/match/DamagePanel.h"
#include "screens/match/GamePanel.h"
#include "tutorial/GuideManager.h"

namespace {

constexpr float kKnockTime = 0.15f;
// How long a dead figure flies at full speed between the two slow motions.
constexpr float kBlowTime = 0.1f;

// Half a unit, away from the net.
Vec3 Backward(bool isPlayer) {
    return kForward * (isPlayer ? 0.5f : -0.5f);
}

}  // namespace

void Role::Hurt(int damage, bool isPlayer) {
    // Damage below 1 shows no panel and causes no flash or knock.
    if (damage < 1) return;
    PanelManager::Create<DamagePanel>("UI/Prefabs/DamagePanel", PanelManager::MainCanvas())
        ->ShowDamage(damage, isPlayer);
    Effects::Spawn("ReduceBlood", node());
    SetBodyColor(kRed);
    StartRoutine(GameHelper::DelayToInvokeDoTinyShort([this] { SetBodyColor(kWhite); }));

    // The tutorial has one death, the player's, in its last lesson.
    const bool mayDie = RecordUtil::guideStatus >= (isPlayer ? GuideStatus::SkillGuideStart : GuideStatus::Finish);
    // Where death is not allowed one hit point remains: 30 less 50 gives 1 instead of 0.
    SetHp(std::max(_hp - damage, mayDie ? 0 : 1));

    // At a game speed of 0.2 each half of the knock gets a duration of 0.03 instead of 0.15.
    const float knockTime = kKnockTime * GameSpeed::scale();
    Tween::Sequence(node())
        .Then(Tween::Move(node(), node().position() + Backward(isPlayer), knockTime))
        .Then(Tween::Move(node(), node().position() - Backward(isPlayer), knockTime));

    // The calls carry no amount, so the new hit points must be set before them.
    GamePanel& hud = *GameManager::Instance->gamePanel;
    isPlayer ? hud.UpdatePlayerHp(true) : hud.UpdateEnemyHp(true);
}

bool Role::Suffer(int damage, const SkillTemplate* skill, bool isPlayer) {
    Effects::SpawnSkillHit(skill, node());
    Hurt(damage, isPlayer);
    if (_hp <= 0) BlowUp(isPlayer);
    // A figure that is already dead also answers true, although BlowUp then does nothing more.
    return _hp <= 0;
}

void Role::BlowUp(bool isPlayer) {
    // Several hits may find the figure without hit points, but the death and the decision after it
    // must run once.
    if (std::exchange(isDead, true)) return;
    GameManager& match = *GameManager::Instance;
    match.EndRally();
    if (match.gamePanel) match.gamePanel->node().SetActive(false);
    StopBuffEff();
    match.SetLightFocus(false);

    BreakRacket();
    Effects::Spawn("Hit", node().position() - Backward(isPlayer));
    VibrateTwice();
    SampleSound2D::PlayEffect("death");
    // The rest of the death is a routine of this figure, so ResetUpdateStatus, which stops its
    // routines, also drops a match decision that is still to come.
    StartRoutine(Die(isPlayer));
}

// The waits in slow motion are scaled, so that they last their seconds in real time.
Routine Role::Die(bool isPlayer) {
    const GameSetting& setting = GameSetting::Instance();
    GameManager& match = *GameManager::Instance;
    GameSpeed::Set(setting.deadTimeScale);
    // With a time scale of 0.1 and a delay of 2, this waits 0.2 of game time, which takes 2 real
    // seconds.
    co_await Seconds{setting.deadBlowUpDelay * setting.deadTimeScale};

    GameSpeed::Set(1);
    PlayAnim("fly");
    SampleSound2D::PlayEffect("Switch");
    CameraManager::Instance->ChangeMode(CameraMode::Dead);
    CameraManager::Instance->SetFollow(rootBoneTrans);
    // The body is about to fly, and must not collide with a ball that is still in play.
    if (match.ball) Physics::IgnorePair(*match.ball->node().Get<SphereCollider>(), *node().Get<CapsuleCollider>());
    co_await Seconds{kBlowTime};

    GameSpeed::Set(setting.deadTimeScale);
    co_await Seconds{setting.deadSlowDuration * setting.deadTimeScale};

    GameSpeed::Set(1);
    // In the tutorial the guide decides what follows, and neither GameWin nor GameLose is called
    // here.
    if (!RecordUtil::IsGuideCompleted()) {
        GuideManager::Instance->OnRoleDead(isPlayer);
        co_return;
    }
    co_await Seconds{setting.deadEnterResultDelay};
    // The side that died loses.
    isPlayer ? match.GameLose() : match.GameWin();
}
