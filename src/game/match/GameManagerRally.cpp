// Serves, the player's taps, and what follows each launch of the ball.

#include "engine/core/MathFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/camera/TargetPosFollower.h"
#include "game/effects/Effects.h"
#include "game/judges/LineHitJudge.h"
#include "game/judges/RangeHitJudge.h"
#include "game/match/AreaManager.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "game/skills/SkillManager.h"
#include "screens/match/GamePanel.h"
#include "tutorial/GuideManager.h"

namespace {

// From a toss to its stroke.
constexpr float kEnemyServeDelay = 0.8f;
constexpr float kGuideServeDelay = 0.1f;

// Where the taker stands, from the point at which the ball lands.
constexpr Vec3 kGuideHitOffset{0.5f, 0, 2};
// In z both offsets run opposite to the ball's hand offsets, so each side stands 1.5 units beyond
// the landing point and has the ball in front of it.
constexpr Vec3 kPlayerHitOffset{0, 0, 1.5f};
constexpr Vec3 kEnemyHitOffset{0, 0, -1.5f};
constexpr float kPlayerSidestep = 0.3f;

// True once, when a pending wait has lasted longer than `delay`.
bool HasWaited(bool& pending, float& waited, float delay) {
    // The time grows only while the wait is pending. With a delay of 0.8 and frames of 0.5 s, the
    // first frame gives 0.5 and waits, and the second gives 1.0 and fires. Both values are then
    // cleared for the next serve.
    if (!pending || (waited += Time::delta()) <= delay) return false;
    pending = false;
    waited = 0;
    return true;
}

// The counters are those of the side that struck. A miss adds to neither.
void CountHit(HitResult result, int& perfectTimes, int& goodTimes) {
    if (result == HitResult::Perfect) ++perfectTimes;
    if (result == HitResult::Good) ++goodTimes;
}

}  // namespace

void GameManager::PlayerServe() {
    // CreateBall overwrites the member, so the old ball has to be removed while it can still be
    // reached.
    if (ball) ball->Remove();
    CreateBall(true).ServeThrow();
    _isPlayerServe = true;
    // A serve is judged on the line whatever judge the settings name for returns.
    SetOperPanel(OperPanelType::LineJudge, JudgeType::Normal);
}

void GameManager::EnemyServe() {
    if (ball) ball->Remove();
    CreateBall(false).ServeThrow();
    // Only the toss happens now. UpdateServes makes the stroke once the delay has passed.
    _updateEnemyServe = true;
    _isPlayerServe = false;
}

void GameManager::GuideRobotServe() {
    // There is no toss in this serve, and a kinematic body does not fall while it waits for the
    // stroke.
    CreateBall(false).rb->SetKinematic(true);
    _updateGuideRobotServe = true;
    _isPlayerServe = false;
}

Ball& GameManager::CreateBall(bool isPlayer) {
    ball = VexaUtils::Instantiate("Entities/Prefabs/Ball")->Get<Ball>();
    const Vec3 hand = isPlayer ? ball->playerHandOffset : ball->enemyHandOffset;
    // The offset is added in world axes, so the role's rotation plays no part. The role must
    // already stand where it serves from.
    ball->node().SetPosition(GetRole(isPlayer)->node().position() + hand);
    FollowBall(ball->node());
    return *ball;
}

void GameManager::FollowBall(Node& target) {
    ballPosFollowerGo->Get<TargetPosFollower>()->followTarget = target;
}

void GameManager::UpdateServes() {
    if (HasWaited(_updateGuideRobotServe, _guideRobotInServeTime, kGuideServeDelay)) {
        // Takes the offset away from the player's place to find a landing point that needs no
        // step. A player at (1, 0, 5) gets the ball at (0.5, 0, 3).
        enemy->ServeBall(player->node().position() - kGuideHitOffset);
    }
    if (HasWaited(_updateEnemyServe, _enemyInServeTime, kEnemyServeDelay)) {
        // Aimed at the side that ResetPlayer drew for the player.
        enemy->ServeBall(AreaManager::Instance->GetRandomHitPos(false, _playerBeginSide));
    }
}

// Opens a take. A type that is neither of the two keeps the judge of the previous take, so one
// must exist by then.
void GameManager::SetOperPanel(OperPanelType type, JudgeType judgeType) {
    operPanel->SetActive(true);
    const Ref<HitJudge> last = _hitJudge;
    if (type == OperPanelType::LineJudge) {
        _hitJudge = VexaUtils::FindComponent<LineHitJudge>(player->node(), "LineHitJudge");
    } else if (type == OperPanelType::RangeJudge) {
        _hitJudge = VexaUtils::FindComponent<RangeHitJudge>(player->node(), "RangeHitJudge");
    }
    // The two judges are separate nodes under the player, and the one no longer used would
    // otherwise stay active beside the new one.
    if (last && last != _hitJudge) last->node().SetActive(false);
    _hitJudge->node().SetActive(true);
    _hitJudge->StartHitJudge(judgeType);
}

void GameManager::HideOperPanel() {
    operPanel->SetActive(false);
    // There is no judge before the first take, and EndRally calls this without checking for one.
    if (_hitJudge) {
        _hitJudge->StopUpdateHitJudge();
        _hitJudge->node().SetActive(false);
    }
    CheckPerfectTakeDone();
    CheckStopSkillTimeSlow();
}

void GameManager::SetCanClickSkill(bool canClick) {
    if (gamePanel) gamePanel->SetCanClickSkill(canClick);
}

void GameManager::HitCheck() {
    // A tap can still arrive after the ball has been forgotten.
    if (!ball) return;
    const HitResult result = _hitJudge->GetHitResult();

    // Both flags are needed: _isPlayerServe stays true for the whole rally, while inServe is
    // cleared by the first stroke.
    if (_isPlayerServe && ball->inServe) {
        // A serve cannot fail: Perfect stays Perfect, and any other grade, an EarlyMiss included,
        // becomes Good.
        const HitResult neverFailing = result == HitResult::Perfect ? result : HitResult::Good;
        player->HitBall(AreaManager::Instance->GetRandomHitPos(true, OppositeSide()), neverFailing, true);
    } else if (result == HitResult::EarlyMiss) {
        // Only the swing is shown. The judge keeps running, so the player may tap again for the
        // same ball.
        player->PlayHitAnim();
        if (!RecordUtil::IsGuideCompleted()) GuideManager::Instance->OnBallEarlyMiss();
    } else {
        // The grade has been read, so the judge stops here and this tap settles the take. Any
        // remaining grade, a plain Miss included, is passed on to HitBall.
        _hitJudge->StopUpdateHitJudge();
        player->HitBall(AreaManager::Instance->GetRandomHitPos(true, PosSide::Random), result, true);
        if (result == HitResult::Perfect) Effects::Spawn("ok", node());
        // Gives back normal speed and light at the stroke instead of leaving them until the panel
        // is hidden.
        CheckPerfectTakeDone();
    }
}

void GameManager::OnPlayerHitBall(Vec3 targetPos, HitResult result) {
    SetCanClickSkill(false);
    SetLightFocus(false);
    // Counted before the pickup check, so that this stroke is part of the total it tests.
    CountHit(result, TempDataManager::playerPerfectTimes, TempDataManager::playerGoodTimes);
    CheckShowForcePerfectBuffItem();
    // HitCheck leaves the judge running on a serve, so it is stopped here, once the ball has been
    // struck.
    if (std::exchange(ball->inServe, false)) _hitJudge->StopUpdateHitJudge();
    // In the early lessons the tutorial decides what follows, so the opponent is not moved and no
    // damage is set.
    if (RecordUtil::guideStatus < GuideStatus::HitGuideEnd) return GuideManager::Instance->OnTakeBallSuccess(result);

    if (enemy) {
        const Vec3 spot = targetPos + kEnemyHitOffset;
        Log::Info("enemy flash to: {}", spot);
        enemy->FlashToPos(spot, true);
        // The opponent's return is aimed already now, before it starts to watch for the ball.
        enemy->SetTargetPos(AreaManager::Instance->GetRandomHitPos(false, PosSide::Random));
        enemy->StartCheckBall();
    }
    ball->damage = result == HitResult::Perfect ? GameHelper::PlayerGrowth("cri", RecordUtil::criHitLevel)
                                                : GameHelper::PlayerGrowth("atk", RecordUtil::goodHitLevel);
}

void GameManager::OnEnemyHitBall(Vec3 targetPos, HitResult result) {
    CountHit(result, TempDataManager::enemyPerfectTimes, TempDataManager::enemyGoodTimes);
    CheckShowForcePerfectBuffItem();
    ball->inServe = false;
    SampleSound2D::PlayEffect("Delivery");

    // A Perfect shot leaves no time for a dash.
    const bool isPerfect = result == HitResult::Perfect;
    ball->damage = isPerfect ? enemy->Cri() : enemy->Atk();
    // The offset depends on curDirection, so the ball must have its new direction before this is
    // called.
    player->FlashToPos(targetPos + GetHitOffset(true), !isPerfect);
    StartTake(result);
    // A time slow is meant for the incoming flight, so its button opens at the launch. Other
    // skills wait until OnBallPassNet.
    if (PlayerHasTimeSlow()) SetCanClickSkill(true);
}

void GameManager::OnGuideHitBall(Vec3 /*targetPos*/, HitResult result) {
    const bool isPerfect = result == HitResult::Perfect;
    ball->inServe = false;
    ball->damage = isPerfect ? guideRobot->Cri() : guideRobot->Atk();
    StartTake(result);
    // StartTake has already dimmed the light for a Perfect shot, so only the other grades need it
    // here.
    if (!isPerfect) SetLightFocus(true);
}

void GameManager::StartTake(HitResult incoming) {
    const bool isPerfect = incoming == HitResult::Perfect;
    if (isPerfect) {
        player->ChooseHitAct();
        EnterPerfectTakeMode();
    }
    // The setting is a plain number cast without a check, so it has to match one of the judges'
    // enum values.
    SetOperPanel(static_cast<OperPanelType>(GameSetting::Instance().judgeType),
                 isPerfect ? JudgeType::PerfectTake : JudgeType::Normal);
}

Vec3 GameManager::GetHitOffset(bool isPlayer) const {
    if (!isPlayer) return kZero;
    Log::Info("ball dir:{}", ball->curDirection);
    // Steps against the ball's sideways direction: a ball flying toward negative x adds 0.3 to x,
    // and any other, a straight one included, takes 0.3 away. A landing at (0, 0, 4) with a
    // negative x direction puts the player at (0.3, 0, 5.5).
    return kPlayerHitOffset + kRight * (ball->curDirection.x < 0 ? kPlayerSidestep : -kPlayerSidestep);
}

bool GameManager::PlayerHasTimeSlow() const {
    return IsOfType(player->curSkillTem, SkillType::TimeSlow);
}

void GameManager::OnBallPassNet(bool playerHit, HitResult /*result*/) {
    // Halfway through an incoming flight the button opens for whatever skill the player has. On
    // the player's own shot it is the opponent that may cast.
    if (!playerHit) return SetCanClickSkill(true);
    if (enemy) enemy->CheckCastTimeSlowSkill();
}

void GameManager::OnBallFlyDone(bool playerHit, HitResult /*result*/) {
    // With the flight over there is nothing left to slow. Other skills stay available until the
    // player's stroke closes the button.
    if (ball && !playerHit && PlayerHasTimeSlow()) SetCanClickSkill(false);
}

void GameManager::OnBallTouchGround(bool /*playerHit*/, HitResult /*result*/) {
    if (!ball) return;
    SampleSound2D::PlayEffect("Ground");
    Effects::Spawn("ballOnGround", node()).SetPosition(ball->node().position());
}

void GameManager::OnEnemyHitCurveBall() {
    if (PlayerHasTimeSlow()) SetCanClickSkill(true);
}

void GameManager::OnFirstCurveBallPassNet(bool isPlayer) {
    if (isPlayer) {
        // Used without a check, so an opponent has to exist when the player's curve ball crosses
        // the net.
        enemy->CheckCastHitSkill();
    } else {
        SetCanClickSkill(true);
    }
}

void GameManager::OnBallDestroy() {
    // A ball that the player did not strike last may still have a take open, which has to be
    // closed with its slow-down. This reads the ball, so the reference is dropped only afterwards.
    if (ball && !ball->GetIsPlayerHit()) HideOperPanel();
    ball = nullptr;
}
