/*
 * Drives a figure's dash, its ready pose, its vibrations and its casts. FlashToPos, UpdateDash and
 * OnRacketDestroy set flags and timers, which OnUpdate then works off frame by frame. A cast runs
 * from BeginCast, through an event in its animation, to FinishCast, and lockAnimPlay marks the
 * wait between the two. CancelCast clears that mark, so an event that comes later does nothing.
 */
#include "game/roles/Role.h"

#include "engine/core/MathFormat.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Resources.h"
#include "game/effects/Effects.h"
#include "game/effects/GhostEffect.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/match/GameSpeed.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Player.h"
#include "game/skills/SkillManager.h"
#include "game/startup/GameApplication.h"
#include "screens/match/GamePanel.h"

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kReadyPoseDelay = 0.4f;

constexpr float kAnimationSlowScale = 0.2f;
constexpr float kShockInterval = 0.02f;
constexpr int kShocks = 3;

}  // namespace

void Role::Describe(TypeBuilder<Role>& type) {
    type.Field("upForce", &Role::upForce);
    type.Field("moveSpeed", &Role::moveSpeed);
    type.Field("normalHitLagTime", &Role::normalHitLagTime);
    type.Field("perfectHitLagTime", &Role::perfectHitLagTime);
    type.Field("hitLagRoleScale", &Role::hitLagRoleScale);
    type.Field("hitLagBallScale", &Role::hitLagBallScale);
    type.Field("assignHitTargetTrans", &Role::assignHitTargetTrans);
    type.Field("clothMaterials", &Role::clothMaterials);
    type.Field("guideMaterial", &Role::guideMaterial);

    // These names are the messages that RoleAnimControl sends upwards, so the strings must agree
    // in both places.
    type.Receiver("OnRacketDestroy", &Role::OnRacketDestroy);
    type.Receiver("OnTimeScaleEnter", &Role::OnTimeScaleEnter);
    type.Receiver("OnTimeScaleRecovery", &Role::OnTimeScaleRecovery);
    type.Receiver("OnFlyTouchOnGround", &Role::OnFlyTouchOnGround);
    type.Receiver("OnAnimCastSkill", &Role::OnAnimCastSkill);
}

void Role::OnUpdate() {
    if (_startMove) UpdateDash();
    // The timer advances just while the flag is set, so UpdateDash zeroes it whenever it raises
    // the flag.
    if (_isUpdatePerpareHit && (_perpareHitWaitTime += Time::delta()) > kReadyPoseDelay) {
        _isUpdatePerpareHit = false;
        ChooseHitAct();
    }
    if (_updateDeadShow && (_deadShowTime += Time::delta()) >= kShockInterval) {
        Log::Info("=========frag taptic=====");
        Vibrate(true);
        _deadShowTime = 0;
        // The timer restarts from zero, so a long frame still gives a single shock. The third
        // shock makes 3 < 3 false and ends the series.
        _updateDeadShow = ++_deadShockTimes < kShocks;
    }
    SuperOnUpdate();
}

void Role::PlayAnim(const std::string& animName) {
    if (_animator && !lockAnimPlay) _animator->Play(animName);
}

void Role::PlayHitAnim() {
    // The hit position's child lends its name to the swing's animation, and the ready pose adds
    // "_in" to it.
    if (_animator) PlayAnim(_hitPositionTrans->child(_hitPosIndex).name());
}

void Role::ChooseHitAct() {
    if (_hp > 0) PlayAnim(_hitPositionTrans->child(_hitPosIndex).name() + "_in");
}

// The first pose is for a ball that travels toward the figure's own right.
void Role::ChoosePose(bool isPlayer) {
    const Ref<Ball> ball = GameManager::Instance->ball;
    // Without a ball this is false, and the second pose is taken.
    const bool toTheRight = ball && (isPlayer ? ball->curDirection.x < 0 : ball->curDirection.x > 0);
    _hitPosIndex = toTheRight ? 0 : 1;
    // The qualified call bypasses the override. Player's ChooseHitAct calls ChoosePose, so a
    // virtual call here would recurse without end.
    Role::ChooseHitAct();
}

void Role::FlashToPos(Vec3 pos, bool ghost) {
    // In the first lessons the figure keeps its place, for dash and teleport alike.
    if (RecordUtil::guideStatus < GuideStatus::HitGuideEnd) return;
    Log::Info("FlashToPos:{}", pos);
    StopMove();
    if (!ghost) {
        Log::Info("set to pos:{}", pos);
        node().SetPosition(pos);
        return;
    }
    _moveTargetPos = pos;
    _startMove = true;
    _ghostEff = node().Get<GhostEffect>();
    if (_ghostEff) _ghostEff->IsRunning = true;
    Effects::Spawn("Delivery01", node());
}

void Role::UpdateDash() {
    const Vec3 position = node().position();
    if (glm::distance(position, _moveTargetPos) > kArrivalDistance) {
        node().SetPosition(MoveToward(position, _moveTargetPos, moveSpeed * Time::delta()));
        return;
    }
    StopMove();
    // A figure without a GhostEffect arrives quietly, with no ready pose to follow.
    if (!_ghostEff) return;
    Effects::Spawn("Delivery02", node());
    PlayAnim("Delivery");
    _isUpdatePerpareHit = true;
    _perpareHitWaitTime = 0;
}

void Role::StopMove() {
    _startMove = false;
    if (_ghostEff) _ghostEff->IsRunning = false;
}

void Role::ResetUpdateStatus() {
    StopMove();
    _isUpdatePerpareHit = _updateDeadShow = false;
    CancelCalls();
    StopRoutines();
    Tween::KillOwnedBy(node());
    // The call and the tweens that would have ended a hit stop are gone by now, as is the routine
    // that whitens the body after a hurt, so scale, speed and colour are put back directly.
    node().SetLocalScale(kOne);
    if (!_animator) return;
    _animator->SetSpeed(1);
    SetBodyColor(kWhite);
}

void Role::BeginCast(bool isPlayer) {
    if (!curSkillTem) return;
    Log::Info("Player PlayerSkillAnim");
    GameManager& match = *GameManager::Instance;
    SkillManager& skills = *SkillManager::Instance();

    if (IsOfType(curSkillTem, SkillType::Hit)) {
        match.EndRally();
        if (const Ref<Ball> ball = match.ball) {
            // The damage is kept before the ball goes, because the skill still needs it
            // afterwards.
            skills.oriBallDamage = ball->GetRealDamage();
            ball->Remove();
            match.OnBallDestroy();
        }
        match.gamePanel->SetCanClickSkill(false);
        match.gamePanel->ccsuspend->SetActive(false);
        match.gamePanel->ccSkillBtn->SetActive(false);
    } else if (match.ball) {
        match.ball->PausePhysics();
    }

    // The lock opens for the cast's own animation and closes right behind it, so that no other
    // animation replaces the one whose event is awaited.
    lockAnimPlay = false;
    if (!curSkillTem->anim.empty()) PlayAnim(curSkillTem->anim);
    lockAnimPlay = true;
    // No animation means no event, so the cast finishes at once. This has to come after locking,
    // because FinishCast returns when the lock is open.
    if (curSkillTem->anim.empty()) FinishCast(isPlayer);
}

void Role::FinishCast(bool isPlayer) {
    if (!lockAnimPlay) return;
    CancelCast();
    GameManager& match = *GameManager::Instance;
    // The tutorial keeps both buttons hidden, whoever casts: its lessons cannot be left half-way.
    if (RecordUtil::IsGuideCompleted()) {
        match.gamePanel->ccsuspend->SetActive(true);
        // The button depends on the player's own skill, even when the opponent casts.
        match.gamePanel->ccSkillBtn->SetActive(match.player->curSkillTem != nullptr);
    }
    SkillManager::Instance()->CastSkill(isPlayer);
}

void Role::CancelCast() {
    const Ref<Ball> ball = GameManager::Instance->ball;
    // The ball resumes just when a cast was really pending, so a repeated call changes nothing.
    if (std::exchange(lockAnimPlay, false) && ball) ball->ResumePhysics();
}

void Role::OnRacketDestroy() {
    BreakRacket();
    _updateDeadShow = true;
    _deadShowTime = 0;
    _deadShockTimes = 0;
}

void Role::OnTimeScaleEnter() {
    GameSpeed::Set(kAnimationSlowScale);
}

void Role::OnTimeScaleRecovery() {
    // Shocks still outstanding are dropped when time returns to normal.
    _updateDeadShow = false;
    GameSpeed::Set(1);
}

void Role::OnFlyTouchOnGround() {
    Vibrate(false);
}

void Role::Vibrate(bool heavy) {
    GameApplication::Instance()->TapticImpact(heavy ? TapticImpactType::Heavy : TapticImpactType::Light);
}
