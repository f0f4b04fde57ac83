/*
 * Creates the single settings object and names its fields for the tuning asset. The first call of
 * Instance makes an object with the header's defaults and has Registry::Fill load the asset over
 * them; later calls return the same object. A new setting needs both a member in the header and a
 * line in Describe.
 */
#include "game/record/GameSetting.h"

#include "engine/scene/Registry.h"

GameSetting& GameSetting::Instance() {
    // The language runs this initializer once, even if several threads ask at the same time.
    // Nothing called from Fill may ask for Instance, since entering it again during the
    // initialization is undefined. Only the pointer is const, so the returned settings can still
    // be written to.
    static const std::unique_ptr<GameSetting> sInstance = [] {
        auto setting = std::make_unique<GameSetting>();
        Registry::Fill(*setting, "GameSetting");
        return setting;
    }();
    return *sInstance;
}

// The strings are the names on the asset's side, so renaming one means changing the asset as well.
// The member pointer carries the type, which lets the same call serve int, float, bool and string.
void GameSetting::Describe(TypeBuilder<GameSetting>& type) {
    type.Field("firstLevelId", &GameSetting::firstLevelId);
    type.Field("enableGuide", &GameSetting::enableGuide);
    type.Field("testSkill", &GameSetting::testSkill);
    type.Field("testPlayerSkillId", &GameSetting::testPlayerSkillId);
    type.Field("testEnemySkillId", &GameSetting::testEnemySkillId);
    type.Field("enemyForcePlayerSkill", &GameSetting::enemyForcePlayerSkill);
    type.Field("unlockAllRacket", &GameSetting::unlockAllRacket);
    type.Field("unlockAllHead", &GameSetting::unlockAllHead);
    // Must be at least 1. GameManager::CheckAndReset tests the player first with >=, so at 0 the
    // player would win even when the enemy took the point.
    type.Field("settlePoint", &GameSetting::settlePoint);
    type.Field("BulletTimeScale", &GameSetting::BulletTimeScale);
    type.Field("perfectTakeSlowTime", &GameSetting::perfectTakeSlowTime);
    type.Field("judgeType", &GameSetting::judgeType);
    type.Field("maxSpdUpRatio", &GameSetting::maxSpdUpRatio);
    type.Field("ballNormalBaseSpd", &GameSetting::ballNormalBaseSpd);
    type.Field("ballNormalSpdUp_a", &GameSetting::ballNormalSpdUp_a);
    type.Field("ballPerfectBaseSpd", &GameSetting::ballPerfectBaseSpd);
    type.Field("ballPerfectSpdUp_a", &GameSetting::ballPerfectSpdUp_a);
    type.Field("criAddRatio", &GameSetting::criAddRatio);
    // With the defaults a = 10 and b = 200, level 1 costs 200 and level 4 costs 230.
    type.Field("atkLevelUpCost_a", &GameSetting::atkLevelUpCost_a);
    type.Field("atkLevelUpCost_b", &GameSetting::atkLevelUpCost_b);
    type.Field("hpLevelUpCost_a", &GameSetting::hpLevelUpCost_a);
    type.Field("hpLevelUpCost_b", &GameSetting::hpLevelUpCost_b);
    type.Field("criLevelUpCost_a", &GameSetting::criLevelUpCost_a);
    type.Field("criLevelUpCost_b", &GameSetting::criLevelUpCost_b);
    type.Field("resultOneGoodStrength", &GameSetting::resultOneGoodStrength);
    type.Field("resultOnePerfectStrength", &GameSetting::resultOnePerfectStrength);
    type.Field("guideFinishStrength", &GameSetting::guideFinishStrength);
    // RecordUtil::LoadData cuts a stored track to 20 wins, so a longer one would shrink at the
    // next start.
    type.Field("resultGetNeedMinNum", &GameSetting::resultGetNeedMinNum);
    type.Field("resultGetNeedMaxNum", &GameSetting::resultGetNeedMaxNum);
    type.Field("resultGetMinCoin", &GameSetting::resultGetMinCoin);
    type.Field("resultGetMaxCoin", &GameSetting::resultGetMaxCoin);
    type.Field("resultGetMinStrength", &GameSetting::resultGetMinStrength);
    type.Field("resultGetMaxStrength", &GameSetting::resultGetMaxStrength);
    type.Field("resultGetSkinProb", &GameSetting::resultGetSkinProb);
    type.Field("deadTimeScale", &GameSetting::deadTimeScale);
    type.Field("deadBlowUpDelay", &GameSetting::deadBlowUpDelay);
    type.Field("deadSlowDuration", &GameSetting::deadSlowDuration);
    type.Field("deadEnterResultDelay", &GameSetting::deadEnterResultDelay);
    type.Field("forcePerfectTime", &GameSetting::forcePerfectTime);
    type.Field("forcePerfectItemShowProb_b", &GameSetting::forcePerfectItemShowProb_b);
    type.Field("forcePerfectItemShowProb_a", &GameSetting::forcePerfectItemShowProb_a);
    type.Field("enemyFirstTakeGoodProb", &GameSetting::enemyFirstTakeGoodProb);
    type.Field("enemyTakePerfectReduceRatio", &GameSetting::enemyTakePerfectReduceRatio);
    // The defaults of these three chances, 50, 30 and 20, add up to 100.
    type.Field("ADLevelUpTwoProb", &GameSetting::ADLevelUpTwoProb);
    type.Field("ADLevelUpThreeProb", &GameSetting::ADLevelUpThreeProb);
    type.Field("ADLevelUpFourProb", &GameSetting::ADLevelUpFourProb);
    type.Field("NoInterADPerTime", &GameSetting::NoInterADPerTime);
    type.Field("HpPower", &GameSetting::HpPower);
    type.Field("AtkPower", &GameSetting::AtkPower);
    type.Field("CriPower", &GameSetting::CriPower);
}
