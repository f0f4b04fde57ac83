#pragma once

#include <string>

#include "engine/core/Ref.h"

template <class T>
class TypeBuilder;

// The tuning asset, assets/GameSetting.xml. The values here stand for those that it leaves out.
class GameSetting final : public Object {
public:
    static void Describe(TypeBuilder<GameSetting>& type);
    // Loaded at the first asking. Only tools and tests write to it.
    static GameSetting& Instance();

    // Switches for testing
    int firstLevelId = 10000;
    bool enableGuide = false;
    bool testSkill = false;  // shows the HUD's two skill test buttons
    std::string testPlayerSkillId;
    std::string testEnemySkillId;
    bool enemyForcePlayerSkill = false;  // the opponent holds the player's racket and always casts
    bool unlockAllRacket = false;
    bool unlockAllHead = false;

    // The rally
    int settlePoint = 3;  // points that decide a match
    float BulletTimeScale = 0.1f;
    bool perfectTakeSlowTime = false;  // slows time before the player takes a Perfect shot
    int judgeType = 0;                 // an OperPanelType
    float maxSpdUpRatio = 3;
    float ballNormalBaseSpd = 1;
    float ballNormalSpdUp_a = 0.02f;  // for each stroke of the rally
    float ballPerfectBaseSpd = 1.2f;
    float ballPerfectSpdUp_a = 0.05f;  // for each step of the Perfect streak
    float criAddRatio = 1.5f;          // damage ratio for each step of the streak

    // What upgrades cost: b at level 1, and a more for each further level
    float atkLevelUpCost_a = 10;
    float atkLevelUpCost_b = 200;
    float hpLevelUpCost_a = 10;
    float hpLevelUpCost_b = 200;
    float criLevelUpCost_a = 10;
    float criLevelUpCost_b = 200;

    // Rewards
    int resultOneGoodStrength = 1;
    int resultOnePerfectStrength = 2;
    int guideFinishStrength = 10;
    int resultGetNeedMinNum = 3;  // wins that fill the gift track
    int resultGetNeedMaxNum = 5;
    int resultGetMinCoin = 10;
    int resultGetMaxCoin = 30;
    int resultGetMinStrength = 1;
    int resultGetMaxStrength = 5;
    float resultGetSkinProb = 0;  // percent

    // A death; times are real seconds
    float deadTimeScale = 0.2f;
    float deadBlowUpDelay = 0.5f;
    float deadSlowDuration = 1.5f;
    float deadEnterResultDelay = 2;

    // The pickup, and the opponent; chances are percent
    float forcePerfectTime = 10;  // seconds
    float forcePerfectItemShowProb_b = 50;
    float forcePerfectItemShowProb_a = -1;
    float enemyFirstTakeGoodProb = 95;
    float enemyTakePerfectReduceRatio = 0.95f;

    // Adverts
    float ADLevelUpTwoProb = 50;
    float ADLevelUpThreeProb = 30;
    float ADLevelUpFourProb = 20;
    int NoInterADPerTime = 300;  // advert-free seconds for each advert

    // Weights in the combat power
    int HpPower = 1;
    int AtkPower = 2;
    int CriPower = 3;
};
