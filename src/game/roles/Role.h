#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/util/Delegates.h"
#include "game/GameTypes.h"

class Animator;
class GhostEffect;
class Material;
class ParticleSystem;
class SkillBall;
struct SkillTemplate;

// A figure on the court, with its statistics, its skins and its strokes. Wherever an operation takes `isPlayer`, that
// is this role's own side.
class Role : public Component {
public:
    static constexpr float kFullEnergy = 100;

    static void Describe(TypeBuilder<Role>& type);

    // From the template
    float upForce = 0;  // of a launch, before the speed-up ratio divides it
    float moveSpeed = 80;
    float normalHitLagTime = 0.3f, perfectHitLagTime = 0.6f;
    float hitLagRoleScale = 1.5f, hitLagBallScale = 1.5f;
    Ref<Node> assignHitTargetTrans;  // when set, ordinary strokes aim here
    std::vector<std::shared_ptr<Material>> clothMaterials;
    std::shared_ptr<Material> guideMaterial;

    Ref<Node> rootBoneTrans;
    const SkillTemplate* curSkillTem = nullptr;  // the racket's
    bool lockAnimPlay = false;                   // a cast is waiting for its animation's event
    bool isDead = false;

    // --- Statistics

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    int MaxHp() const { return _maxHp; }
    void SetMaxHp(int maxHp) { _maxHp = maxHp; }
    int Hp() const { return _hp; }
    void SetHp(int hp) { _hp = hp < 0 ? 0 : std::min(hp, _maxHp); }
    int Atk() const { return _atk; }
    void SetAtk(int atk) { _atk = atk; }
    int Cri() const { return _cri; }
    void SetCri(int cri) { _cri = cri; }
    float SkillEnergy() const { return _skillEnergy; }
    void SetSkillEnergy(float energy) { _skillEnergy = energy; }

    // --- Looks (RoleLooks.cpp)

    // The player also gets the record's head and racket.
    void ChangeSkin(const std::string& skinId, bool isPlayer);
    // With the racket comes its skill.
    void ChangeRacketSkin(const std::string& skinId);
    // Empty for none.
    void ChangeHeadSkin(const std::string& skinId);
    void ChooseRandomSkinColor();
    void SetGuideCloth();
    void InitGuideRobot();
    void SetBodyColor(Color color);
    void SetDeadCameraActive(bool active);
    void PlayBuffEff();
    void StopBuffEff();

    // --- Animation, movement and casting (Role.cpp)

    // Like all three, it leaves a cast's animation alone.
    void PlayAnim(const std::string& animName);
    // The swing.
    void PlayHitAnim();
    // The ready pose before it.
    virtual void ChooseHitAct();
    // A dash with after-images, or else a teleport.
    virtual void FlashToPos(Vec3 pos, bool ghost);
    void StopMove();
    // Drops all that the figure was in the middle of, a stroke in its hit stop included.
    void ResetUpdateStatus();
    Vec3 GetCurRacketOffset() const { return kZero; }

    virtual void PlaySkillAnim() {}
    // Releases a cast whose event has not come, which then does nothing.
    void CancelCast();

    // --- Strokes (RoleStrokes.cpp)

    // Takes the live ball and, after the hit stop, sends it to the target.
    void HitBall(Vec3 targetPos, HitResult result, bool isPlayer);
    // Launches a powered ball.
    void ServeSkillNormalBall(Vec3 targetPos, bool isPlayer);
    // Takes one ball of a volley, and after the last launches a new live ball.
    void HitSkillCurveBall(SkillBall& ball, Vec3 targetPos, HitResult result, bool isPlayer);

    // --- Damage (RoleDamage.cpp)

    virtual void Hurt(int damage, bool isPlayer);
    // Hurts, with the skill's hit effect when there is a skill, and dies of it when no hit points are left. True then.
    bool Suffer(int damage, const SkillTemplate* skill, bool isPlayer);
    // The death, and after it the decision of the match.
    void BlowUp(bool isPlayer);

protected:
    // At the end of each update.
    virtual void SuperOnUpdate() = 0;
    virtual void OnAnimCastSkill() {}

    // What both sides do for these three.
    void ChoosePose(bool isPlayer);
    void BeginCast(bool isPlayer);
    void FinishCast(bool isPlayer);

    // Sets the live ball flying to the target, with an up speed that fixes the time of the flight.
    void LaunchBall(Vec3 targetPos, HitResult result, bool isPlayer, float upSpeed);
    // The burst and the sound of that launch.
    static void ShowStrike(HitResult result);

private:
    void OnUpdate() final;
    void UpdateDash();

    void OnRacketDestroy();
    void OnTimeScaleEnter();
    void OnTimeScaleRecovery();
    void OnFlyTouchOnGround();

    void ShowBodyModel(const std::string& model);
    void BreakRacket();
    static void Vibrate(bool heavy);
    void VibrateTwice();

    void MissBall(const SkillTemplate* skill, bool isPlayer);
    // A Good take that kills has no swing.
    void Swing(HitResult result, int damage);
    void GainEnergy(HitResult result, bool isPlayer);
    void ShowGrade(HitResult result, bool isPlayer);
    void HitLag(HitResult result, bool isPlayer);
    void HitLagRestore();
    void HitSuccess(Vec3 targetPos, HitResult result, bool isPlayer);
    void HitSkillSuccess(Vec3 targetPos, HitResult result, bool isPlayer);
    void Strike(Vec3 targetPos, HitResult result, bool isPlayer, float pushBack);

    Routine Die(bool isPlayer);

    int _level = 1, _maxHp = 500, _hp = 500, _atk = 0, _cri = 0;
    float _skillEnergy = 0;

    Ref<Node> _skinModelGo, _bodyGo, _headBoneTrans, _hitPositionTrans, _racketParentTrans, _racketGo;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _buffEffParticle;
    int _hitPosIndex = 0;

    bool _startMove = false;
    Vec3 _moveTargetPos = kZero;
    Ref<GhostEffect> _ghostEff;
    bool _isUpdatePerpareHit = false;
    float _perpareHitWaitTime = 0;

    // The vibrations of a breaking racket
    bool _updateDeadShow = false;
    float _deadShowTime = 0;
    int _deadShockTimes = 0;

    ED_Void _hitLagEndCb;
};
