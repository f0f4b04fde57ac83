#pragma once

#include <optional>
#include <string>

#include "game/roles/Role.h"

// The opponent, who returns a ball the moment its flight is done, with a grade drawn by its level's chances.
class Enemy final : public Role {
public:
    std::string configId;

    // With the record's statistics for the next opponent.
    void InitEnemy(const std::string& id, int level);
    // With `isChooseNew`, the first head of its level that the player has not won; else, or failing that, a won one.
    void ChooseRandomHeadSkin(bool isChooseNew);
    void ChooseRandomRacket();

    void SetTargetPos(Vec3 pos) { _hitTargetPos = pos; }
    // Begins and ends the wait for the live ball's flight.
    void StartCheckBall() { _updateCheckBall = true; }
    void ResetHitCheck() { _updateCheckBall = false; }
    bool awaitsBall() const { return _updateCheckBall; }

    void ServeBall(Vec3 pos);
    void Hit();
    void HitSkillNormalBall();
    void TakeSkillCurveBall(SkillBall& ball);
    // In percent, for a ball of that grade. Asking moves the adaptive chances on, so it is asked once for each ball.
    float NextTakeChance(HitResult incoming);

    // True when a cast has taken the place of the return.
    bool CheckCastHitSkill();
    void CheckCastTimeSlowSkill();
    // The more likely, the fewer hit points are left.
    bool ShouldCastSkill() const;

    void ChooseHitAct() override { ChoosePose(false); }
    void PlaySkillAnim() override { BeginCast(false); }

private:
    void SuperOnUpdate() override;
    void OnAnimCastSkill() override { FinishCast(false); }

    HitResult DrawGrade() const;
    HitResult DrawSkillGrade() const;
    bool CastWhenReady(SkillType type);

    Vec3 _hitTargetPos = kZero;
    bool _updateCheckBall = false;
    int _takeBallTimes = 0;  // since its last miss
    float _beforeTakeGoodProb = 0;
    std::optional<float> _beforeTakePerfectProb;
    HitResult _beforeBallResult = HitResult::Miss;
};
