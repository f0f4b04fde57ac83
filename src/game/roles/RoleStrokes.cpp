// A stroke: the take with its grade, the hit stop, and the launch.

#include "engine/core/MathFormat.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/sound/SampleSound2D.h"
#include "game/GameHelper.h"
#include "game/camera/CameraManager.h"
#include "game/effects/Effects.h"
#include "game/match/AreaManager.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Role.h"
#include "game/skills/SkillBall.h"
#include "game/skills/SkillManager.h"
#include "screens/match/GamePanel.h"
#include "tutorial/GuideManager.h"

namespace {

constexpr float kHitLagRestoreTime = 0.2f;
constexpr float kPushBackTime = 0.5f;
// Nearer in depth than this, the line through the ball and the pickup runs across the court.
constexpr float kLeastDepthToAim = 0.01f;

// A Perfect stroke lands deep, where the other side serves from.
Vec3 DeepTarget(bool isPlayer) {
    // The side is inverted, because the target lies in the other half of the court.
    return AreaManager::Instance->GetRandomServePos(!isPlayer, PosSide::Random);
}

// `target`, or when it is time for that a deep one that lies behind the pickup.
Vec3 AimAtPickup(Vec3 target, bool isPlayer) {
    const GameManager& match = *GameManager::Instance;
    if (!match.forceGetPerfectItem || !match.curPerfectBuffItemGo) return target;
    const Vec3 item = match.curPerfectBuffItemGo->position();
    const Vec3 toItem = item - match.ball->node().position();
    if (std::abs(toItem.z) < kLeastDepthToAim) return target;
    const float depth = DeepTarget(isPlayer).z;
    // Extends the line from the ball through the pickup to the deep row. With the ball at x 0, z
    // 10, the pickup at x 1, z 5 and a depth of -10, x becomes 1 + 1 / -5 * -15 = 4.
    return {item.x + toItem.x / toItem.z * (depth - item.z), 0, depth};
}

float SkillPushBack() {
    return RecordUtil::IsGuideCompleted() ? 1 : 0.5f;
}

}  // namespace

// Works in two halves around the hit stop. Damage, effects and energy are settled at once, while
// the launch waits in _hitLagEndCb until HitLagRestore runs it.
void Role::HitBall(Vec3 targetPos, HitResult result, bool isPlayer) {
    if (isDead) return;
    Log::Info("{}{}", isPlayer ? "Player HitBall result:" : "Enemy HitBall result:", NameOf(result));
    GameManager& match = *GameManager::Instance;
    SkillManager& skills = *SkillManager::Instance();
    // Read once at the start, because the skill may end further down, while the hurt and the
    // energy rule still need the one under which the ball was taken.
    const SkillTemplate* skill = skills.curSkillTem;
    if (result == HitResult::Miss) return MissBall(skill, isPlayer);

    // A powered ball that reaches the side which did not cast it has done its work.
    if (IsOfType(skill, SkillType::Hit) && skills.isPlayerSkill != isPlayer) {
        SampleSound2D::PlayEffect("skill01_Catch");
        skills.SkillOver();
    }
    // The player's take puts the touch surface away, which ends a time slow; the opponent's lasts until the launch.
    if (isPlayer) match.HideOperPanel();

    const Ball& ball = *match.ball;
    // The buff lifts each grade that gets this far, but a Miss has already returned. It has to
    // come before the swing and the damage, which both depend on the grade.
    if (match.inForcePerfectBuff) result = HitResult::Perfect;
    // Swing compares the damage with the hit points still left, so it must run before Suffer
    // lowers them.
    Swing(result, ball.GetRealDamage());
    // A serve costs no hit points, nor does a Perfect take.
    const bool hurts = !ball.inServe && result != HitResult::Perfect;
    if (hurts && RecordUtil::guideStatus >= GuideStatus::HpGuideStart) Suffer(ball.GetRealDamage(), skill, isPlayer);
    // A dead hitter returns nothing, so no hit stop starts and no launch is prepared.
    if (_hp < 1) return;

    Effects::Spawn("normalHit", ball.node().position());
    SampleSound2D::PlayEffect("Contact");
    const HitResult incoming = ball.GetHitResult();
    // The player's take is felt as a heavy shock whatever came in. For the opponent's take the
    // incoming grade decides: heavy for Perfect, light for Good, none otherwise.
    if (isPlayer || incoming == HitResult::Good || incoming == HitResult::Perfect) {
        Vibrate(isPlayer || incoming == HitResult::Perfect);
    }
    // A take made under a time slow charges nothing, even once the slow has ended with it.
    if (!IsOfType(skill, SkillType::TimeSlow)) GainEnergy(result, isPlayer);

    // Captured by copy, because the callback runs after this method has returned. The copied grade
    // already includes the buff.
    _hitLagEndCb = [=, this] { HitSuccess(targetPos, result, isPlayer); };
    HitLag(result, isPlayer);
}

void Role::MissBall(const SkillTemplate* skill, bool isPlayer) {
    GameManager& match = *GameManager::Instance;
    PlayHitAnim();
    Effects::SpawnGrade("miss", node());

    const bool hurts = skill && skill->forceDamage;
    if (hurts) {
        SampleSound2D::PlayEffect("skill01_Catch");
        // A fatal miss awards no point, since the death decides the match.
        if (Suffer(match.ball->GetRealDamage(), skill, isPlayer)) return;
    } else if (!RecordUtil::IsGuideCompleted()) {
        // In the tutorial the guide handles a harmless miss, and no point is counted.
        return GuideManager::Instance->OnBallMiss(isPlayer);
    }
    if (isPlayer) match.HideOperPanel();
    isPlayer ? match.LosePoint() : match.WinPoint();
    // A powered ball ends with its miss, whether that hurt or not.
    if (IsOfType(skill, SkillType::Hit)) SkillManager::Instance()->SkillOver();
}

void Role::Swing(HitResult result, int damage) {
    // A ready pose that is still to come would replace the swing.
    _isUpdatePerpareHit = false;
    // With 50 hit points left, a Good take for 50 skips the swing, while one for 49 shows it.
    if (result != HitResult::Good || _hp > damage) PlayHitAnim();
}

void Role::GainEnergy(HitResult result, bool isPlayer) {
    if (!curSkillTem || !RecordUtil::IsGuideCompleted() || result == HitResult::EarlyMiss) return;
    const float gain = result == HitResult::Perfect ? curSkillTem->perfectEnergy : curSkillTem->normalEnergy;
    // Without a gain the button is not refreshed and its animation does not play.
    if (gain <= 0) return;
    // Energy stops at full: 95 plus 10 gives 100.
    _skillEnergy = std::min(_skillEnergy + gain, kFullEnergy);
    if (!isPlayer) return;
    GamePanel& hud = *GameManager::Instance->gamePanel;
    hud.UpdatePlayerSkillBtn();
    hud.ccSkillMask_Animator->Play("Skill_Increased");
}

void Role::ShowGrade(HitResult result, bool isPlayer) {
    const bool isPerfect = result == HitResult::Perfect;
    if (!isPerfect) Vibrate(false);
    // The opponent's Perfect causes no vibration here.
    if (isPerfect && isPlayer) VibrateTwice();
    Effects::SpawnGrade(isPerfect ? "Perfect" : "good", node());
}

void Role::VibrateTwice() {
    Vibrate(true);
    StartRoutine(GameHelper::DelayToInvokeDoTinyShort([] { Vibrate(true); }));
}

void Role::HitLag(HitResult result, bool isPlayer) {
    GameManager& match = *GameManager::Instance;
    // A cast now would remove the ball that is about to be launched, and one under way comes too late.
    if (isPlayer) match.SetCanClickSkill(false);
    // PlayAnim ignored the earlier swing while the cast held the lock, so it is played now that
    // the lock is open. CancelCast also resumes the ball, so this must come before the ball is
    // frozen below.
    if (lockAnimPlay) {
        CancelCast();
        PlayHitAnim();
    }

    // Grades other than Good and Perfect get no stop, but still pass through HitLagRestore, which
    // alone calls the launch.
    float duration = 0;
    if (result == HitResult::Good) duration = normalHitLagTime;
    if (result == HitResult::Perfect) duration = perfectHitLagTime;
    _animator->SetSpeed(0);
    // After a volley there may be no live ball yet, since HitSkillSuccess creates it when the stop
    // ends.
    if (match.ball) {
        match.ball->rb->SetKinematic(true);
        Tween::Scale(match.ball->node(), hitLagBallScale, duration);
    }
    Tween::Scale(node(), hitLagRoleScale, duration);
    CallLater("HitLagRestore", duration, Bind(this, &Role::HitLagRestore));
}

void Role::HitLagRestore() {
    _animator->SetSpeed(1);
    Tween::Scale(node(), 1, kHitLagRestoreTime);
    if (const Ref<Ball> ball = GameManager::Instance->ball) {
        Tween::Scale(ball->node(), 1, kHitLagRestoreTime);
        ball->rb->SetKinematic(false);
    }
    // Comes last, because the launch gives the ball a velocity, and a kinematic body would not fly
    // with it.
    _hitLagEndCb();
}

void Role::HitSuccess(Vec3 targetPos, HitResult result, bool isPlayer) {
    const bool isPerfect = result == HitResult::Perfect;
    const bool pastFirstLessons = RecordUtil::guideStatus >= GuideStatus::HitGuideEnd;
    ShowGrade(result, isPlayer);
    if (isPerfect && isPlayer) CameraManager::Instance->Jolt();

    if (assignHitTargetTrans) targetPos = assignHitTargetTrans->position();
    // Later choices win: a deep target replaces the assigned one, and AimAtPickup may replace
    // both. In the first lessons a Perfect stroke keeps its given target and does not push the
    // hitter back.
    if (isPerfect && pastFirstLessons) targetPos = DeepTarget(isPlayer);
    Strike(AimAtPickup(targetPos, isPlayer), result, isPlayer, pastFirstLessons ? 1 : 0);
    GameManager::Instance->CheckStopSkillTimeSlow();
}

// Goes straight to Strike without a hit stop, so the live ball must already exist.
void Role::ServeSkillNormalBall(Vec3 targetPos, bool isPlayer) {
    SampleSound2D::PlayEffect("skill02_Play");
    CameraManager::Instance->Jolt();
    VibrateTwice();
    Effects::SpawnGrade("Perfect", node());
    Strike(targetPos, HitResult::Perfect, isPlayer, SkillPushBack());
}

void Role::HitSkillCurveBall(SkillBall& ball, Vec3 targetPos, HitResult result, bool isPlayer) {
    if (isDead) return;
    GameManager& match = *GameManager::Instance;
    SkillManager& skills = *SkillManager::Instance();
    // Used without a check further down, so a volley must be under way.
    const SkillTemplate* skill = skills.volley();

    if (result == HitResult::Miss) {
        PlayHitAnim();
        Effects::SpawnGrade("miss", node());
        SampleSound2D::PlayEffect("skill02_m");
        if (skill->forceDamage && Suffer(ball.damage, skill, isPlayer)) return;
        // A miss fails the whole volley when the skill forbids misses or when this was the last
        // ball. Otherwise the volley goes on.
        if (!skill->canMiss || ball.isFinishBall) skills.TakeSkillFail(isPlayer);
        return;
    }

    // The touch surface stays until the last ball, as the player still has to take the others.
    if (isPlayer && ball.isFinishBall) match.HideOperPanel();
    if (match.inForcePerfectBuff) result = HitResult::Perfect;
    if (result == HitResult::Good) SampleSound2D::PlayEffect("skill02_m");
    Swing(result, ball.damage);
    // Unlike in HitBall, there is no exception for a serve or for early lessons, and just the
    // floor in Hurt can keep the figure alive.
    if (result != HitResult::Perfect) Suffer(ball.damage, skill, isPlayer);
    if (_hp < 1) return;

    Effects::Spawn("normalHit", node().position() + kUp * 0.5f);
    SampleSound2D::PlayEffect("Contact");
    if (result == HitResult::Perfect) SampleSound2D::PlayEffect("skill02_o");
    ShowGrade(result, isPlayer);
    Log::Info("HitSkillBall");
    // Earlier balls of the volley end here. The last one alone leads to a hit stop and a launch.
    if (!ball.isFinishBall) return;

    Log::Info("HitSkillBall success!");
    skills.TakeSkillSuccess(isPlayer);
    _hitLagEndCb = [=, this] { HitSkillSuccess(targetPos, result, isPlayer); };
    HitLag(result, isPlayer);
}

void Role::HitSkillSuccess(Vec3 targetPos, HitResult result, bool isPlayer) {
    // Must come first, because aiming and striking both use the match's live ball.
    GameManager::Instance->CreateBall(isPlayer);
    if (result == HitResult::Perfect) {
        targetPos = DeepTarget(isPlayer);
        if (isPlayer) CameraManager::Instance->Jolt();
    }
    Strike(AimAtPickup(targetPos, isPlayer), result, isPlayer, SkillPushBack());
}

// `pushBack` is how far a Perfect stroke throws its hitter from the net.
void Role::Strike(Vec3 targetPos, HitResult result, bool isPlayer, float pushBack) {
    GameManager& match = *GameManager::Instance;
    Log::Info("HitBall targetPos:{}", targetPos);
    // A higher ratio means a lower and quicker flight: an upForce of 12 with a ratio of 1.5 leaves
    // an up speed of 8.
    LaunchBall(targetPos, result, isPlayer, upForce / match.ball->GetSpdUpRatio(result));

    ShowStrike(result);
    if (result == HitResult::Perfect) {
        // The player's side lies toward positive z, so away from the net is plus for the player
        // and minus for the opponent.
        Tween::Move(node(), Axis::Z, node().position().z + (isPlayer ? pushBack : -pushBack), kPushBackTime);
    }
    isPlayer ? match.OnPlayerHitBall(targetPos, result) : match.OnEnemyHitBall(targetPos, result);
}

void Role::LaunchBall(Vec3 targetPos, HitResult result, bool isPlayer, float upSpeed) {
    Ball& ball = *GameManager::Instance->ball;
    const Vec3 from = ball.node().position();
    // The up speed must not be zero, because the flight time divides the distance below. That
    // makes upForce, which starts at 0, a value the template has to supply.
    const float flightTime = std::abs(2 * upSpeed / Physics::gravity().y);
    const Vec3 direction = Normalized(targetPos - from);
    // An up speed of 8 against a gravity of 10 gives a flight time of 1.6, and a ground distance
    // of 16 then needs a speed of 10.
    ball.SetCurVelocity(direction * (GroundDistance(from, targetPos) / flightTime) + kUp * upSpeed);
    ball.OnBeHit(isPlayer, result, flightTime, direction);
}

void Role::ShowStrike(HitResult result) {
    const bool isPerfect = result == HitResult::Perfect;
    // Uses the live ball's position, so it must run while that ball still exists.
    Effects::Spawn(isPerfect ? "criHit" : "normalHit", GameManager::Instance->ball->node().position());
    SampleSound2D::PlayEffect(isPerfect ? "Cri_Hit01" : "Normal_Hit");
    if (isPerfect) SampleSound2D::PlayEffect("Cri_Hit02");
}
