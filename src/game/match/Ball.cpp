/*
 * Tracks the ball from stroke to stroke. OnBeHit stores who struck it and how, and restarts the
 * flight clock; OnUpdate runs that clock and reports the net, the approach to the ground and the
 * end of the flight to the match. The clock is separate from the physics body, so pausing has to
 * stop both, along with the judge. The counts of strokes and of Perfects in a row drive speed,
 * damage, trails and the power panel.
 */
#include "game/match/Ball.h"

#include "engine/core/Time.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"
#include "framework/ui/PanelManager.h"
#include "game/GameHelper.h"
#include "game/judges/HitJudge.h"
#include "game/match/GameManager.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/skills/SkillManager.h"
#include "screens/match/PowerPanel.h"

namespace {

// Shares of a flight.
constexpr float kOverTheNet = 0.5f, kNearTheGround = 0.9f;
constexpr float kSlowestPerfectTake = 0.1f;
constexpr int kStreakWorthShowing = 2;

}  // namespace

void Ball::Describe(TypeBuilder<Ball>& type) {
    type.Field("rb", &Ball::rb);
    type.Field("serveThrowForce", &Ball::serveThrowForce);
    type.Field("perfectTimeScaleAddRatio", &Ball::perfectTimeScaleAddRatio);
    type.Field("enemyHandOffset", &Ball::enemyHandOffset);
    type.Field("playerHandOffset", &Ball::playerHandOffset);
    type.Field("criPars", &Ball::criPars);
    type.Field("trailEffGo", &Ball::trailEffGo);
    type.Field("colors", &Ball::colors);
}

void Ball::OnWake() {
    StopAllCriPar();
    _modelGo = node().FindBelow("model");
}

void Ball::OnUpdate() {
    if (!_updateFly) return;
    GameManager& match = *GameManager::Instance;
    _flyTime += Time::delta();
    if (_flyTime >= _totalFlyTime) {
        // Cleared before the call, so that a stroke begun inside it would keep its own flight
        // running.
        _updateFly = false;
        _flyTime = _totalFlyTime;
        match.OnBallFlyDone(_playerHit, _hitResult);
    }
    // The exchange lets each report go out once per stroke. A flight of 2 s reports the net at 1 s
    // and the ground at 1.8 s; a long frame can send several together, the end first.
    if (_flyTime >= kOverTheNet * _totalFlyTime && !std::exchange(_hasPassNet, true)) {
        match.OnBallPassNet(_playerHit, _hitResult);
    }
    if (_flyTime >= kNearTheGround * _totalFlyTime && !std::exchange(_hasCheckApproachGround, true)) {
        match.OnBallApproachGround(_playerHit, _hitResult);
    }
}

void Ball::OnContact(const Contact& contact) {
    if (contact.other.node().tag() != "Ground") return;
    // During a serve, touching the ground throws the ball up again instead of ending the rally.
    if (inServe) return ServeThrow();
    GameManager::Instance->OnBallTouchGround(_playerHit, _hitResult);
}

void Ball::ServeThrow() {
    rb->SetKinematic(false);
    inServe = true;
    SetCurVelocity(kUp * serveThrowForce);
}

void Ball::SetCurVelocity(Vec3 velocity) {
    curVelocity = velocity;
    rb->SetVelocity(velocity);
}

void Ball::OnBeHit(bool player, HitResult result, float totalFlyTime, Vec3 direction) {
    ChangeColorLevel(0);
    _playerHit = player;
    _hitResult = result;
    _totalFlyTime = totalFlyTime;
    _flyTime = 0;
    _updateFly = true;
    _hasPassNet = _hasCheckApproachGround = false;
    curDirection = direction;
    ++_beHitTimes;

    // The old trails stop before a new one may start.
    StopAllCriPar();
    StopAllSkillEffPar();
    trailEffGo->SetActive(result != HitResult::Perfect);
    if (result == HitResult::Perfect) {
        // Played before the count goes up, so the first Perfect in a row uses trail 0. With three
        // trails, the third and later ones use trail 2.
        PlayPerfectTrail();
        ++_bePerfectHitTimes;
        ShowStreak();
    } else {
        _bePerfectHitTimes = 0;
        if (const auto panel = GameManager::Instance->powerPanel) panel->HidePanel();
    }
}

void Ball::PlayPerfectTrail() {
    // An active skill replaces the streak's trail, even if it names none itself.
    if (const SkillTemplate* skill = SkillManager::Instance()->curSkillTem) {
        const Ref<Node> trail = skill->trail.empty() ? nullptr : node().FindBelow(skill->trail);
        if (trail) trail->Get<ParticleSystem>()->Play();
    } else if (!criPars.empty()) {
        criPars[std::min(static_cast<std::size_t>(_bePerfectHitTimes), criPars.size() - 1)]->Play();
    }
}

void Ball::ShowStreak() {
    if (_bePerfectHitTimes < kStreakWorthShowing || !RecordUtil::IsGuideCompleted()) return;
    Ref<PowerPanel>& panel = GameManager::Instance->powerPanel;
    if (!panel) panel = PanelManager::Create<PowerPanel>("UI/Prefabs/PowerPanel", PanelManager::UpCanvas());
    panel->ShowPowerRatio(_bePerfectHitTimes, GetDamageRatio());
}

void Ball::PausePhysics() {
    // A second pause would otherwise save the velocity of a body that is already held still.
    if (std::exchange(_isPhysicsPause, true)) return;
    curVelocity = rb->velocity();
    rb->SetKinematic(true);
    _updateFly = false;
    if (const auto judge = GameManager::Instance->GetHitJudge()) judge->StopUpdateHitJudge();
}

void Ball::ResumePhysics() {
    if (!std::exchange(_isPhysicsPause, false)) return;
    rb->SetKinematic(false);
    rb->SetVelocity(curVelocity);
    // A flight that had already ended stays ended, so its end is not reported twice.
    _updateFly = _flyTime < _totalFlyTime;
    if (const auto judge = GameManager::Instance->GetHitJudge()) judge->ResumeUpdateHitJudge();
}

void Ball::Remove() {
    node().SetActive(false);
    node().Destroy();
}

float Ball::GetSpdUpRatio(HitResult result) const {
    const EnemyPropertyTemplate& row = GameHelper::GetEnemyPropertyTem(RecordUtil::enemyLevel);
    const GameSetting& setting = GameSetting::Instance();
    // Perfects speed up with the streak, other strokes with all strokes so far. A base of 1.2 and
    // 0.05 a Perfect give 1.4 after four, unless the maximum is lower.
    const float perfectRatio = row.criBallSpd + setting.ballPerfectSpdUp_a * static_cast<float>(_bePerfectHitTimes);
    const float hitRatio = row.normalBallSpd + setting.ballNormalSpdUp_a * static_cast<float>(_beHitTimes);
    const float ratio = std::min(setting.maxSpdUpRatio, result == HitResult::Perfect ? perfectRatio : hitRatio);
    Log::Info("perfectRatio:{} hitRatio:{} spdUpRatio:{}", perfectRatio, hitRatio, ratio);
    return ratio;
}

float Ball::GetDamageRatio() const {
    // The product replaces the 1 and is not added to it: 1.5 a Perfect gives 3 after two.
    return _bePerfectHitTimes <= 0 ? 1 : GameSetting::Instance().criAddRatio * static_cast<float>(_bePerfectHitTimes);
}

int Ball::GetRealDamage() const {
    // Rounded once, at the end: 1.5 * 10 * 1.2 gives 18.
    return RoundToInt(GetDamageRatio() * static_cast<float>(damage) * skillDamgeRatio);
}

float Ball::GetPerfectTimeScale() const {
    // With 0.2 a Perfect, a streak of three gives 0.2 * 2 + 0.1 = 0.5. Without a streak the sum
    // drops below the floor, and the clamp lifts it back to 0.1.
    const float scale = perfectTimeScaleAddRatio * static_cast<float>(_bePerfectHitTimes - 1) + kSlowestPerfectTake;
    return std::clamp(scale, kSlowestPerfectTake, 1.0f);
}

void Ball::ChangeColorLevel(int colorLevel) {
    // A negative level turns into a huge number in the cast, so this one test rejects it too.
    if (!_modelGo || static_cast<std::size_t>(colorLevel) >= colors.size()) return;
    _modelGo->Get<MeshRenderer>()->material().SetColor("_Emission", colors[colorLevel]);
}

void Ball::StopAllCriPar() {
    for (const auto& trail : criPars) trail->Stop();
}

void Ball::StopAllSkillEffPar() {
    for (const auto& trail : node().FindBelow("SkillEffects")->GetAllBelow<ParticleSystem>()) trail->Stop();
}
