#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "game/GameTypes.h"

class ParticleSystem;
class RigidBody;

// The live ball. Each stroke starts a flight of a known length, and the rally runs on that flight's clock rather than
// on collisions. The ball counts the rally's strokes and its Perfect streak, which give it speed and damage.
class Ball final : public Component, public CollisionListener {
public:
    static constexpr const char* kTag = "Ball";

    static void Describe(TypeBuilder<Ball>& type);

    // From the template
    Ref<RigidBody> rb;
    float serveThrowForce = 5;
    float perfectTimeScaleAddRatio = 0.02f;
    Vec3 enemyHandOffset{0, 0.7f, 0.5f}, playerHandOffset{0, 0.7f, -0.5f};
    std::vector<Ref<ParticleSystem>> criPars;  // the trails of a streak, fiercest last
    Ref<Node> trailEffGo;
    std::vector<Color> colors;  // the glow: neutral, Good, Perfect

    bool inServe = false;
    int damage = 0;  // before the ratios
    float skillDamgeRatio = 1;
    Vec3 curDirection = kZero, curVelocity = kZero;

    void ServeThrow();
    void SetCurVelocity(Vec3 velocity);
    void OnBeHit(bool player, HitResult result, float totalFlyTime, Vec3 direction);
    // Holds the ball, its clock and the hit judge.
    void PausePhysics();
    void ResumePhysics();
    // Destroys it, and until that has happened it neither flies nor touches anything.
    void Remove();

    // For the next stroke, were it of that grade.
    float GetSpdUpRatio(HitResult result) const;
    float GetDamageRatio() const;
    int GetRealDamage() const;
    float GetPerfectTimeScale() const;

    float GetFlyPercent() const { return _totalFlyTime > 0 ? _flyTime / _totalFlyTime : 0; }
    float GetLeftFlyTime() const { return _totalFlyTime - _flyTime; }
    // 0 until the first stroke.
    float GetTotalFlyTime() const { return _totalFlyTime; }
    bool GetIsPlayerHit() const { return _playerHit; }
    HitResult GetHitResult() const { return _hitResult; }
    int GetPerfectHitTimes() const { return _bePerfectHitTimes; }
    void SetPerfectHitTimes(int times) { _bePerfectHitTimes = times; }

    void ChangeColorLevel(int colorLevel);
    void StopAllCriPar();
    void StopAllSkillEffPar();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnContact(const Contact& contact) override;

    void PlayPerfectTrail();
    void ShowStreak();

    bool _playerHit = false;
    HitResult _hitResult = HitResult::Miss;
    float _flyTime = 0, _totalFlyTime = 0;
    bool _updateFly = false, _hasPassNet = false, _hasCheckApproachGround = false;
    int _beHitTimes = 0, _bePerfectHitTimes = 0;
    bool _isPhysicsPause = false;
    Ref<Node> _modelGo;
};
