/*
 * Copies the record's upgrade levels into the figure's statistics, and rates their combined
 * strength from the same three growth values.
 */
#include "game/roles/Player.h"

#include "game/GameHelper.h"
#include "game/record/RecordUtil.h"

void Player::RefreshProperty() {
    SetLevel(RecordUtil::playerLevel);
    SetAtk(GameHelper::PlayerGrowth("atk", RecordUtil::goodHitLevel));
    SetCri(GameHelper::PlayerGrowth("cri", RecordUtil::criHitLevel));
    SetMaxHp(GameHelper::PlayerGrowth("hp", RecordUtil::hpLevel));
    // Must follow SetMaxHp, since SetHp clamps to the maximum in force at that moment.
    SetHp(MaxHp());
    SetSkillEnergy(0);
}

int Player::GetPower() {
    return GameHelper::CombatPower(GameHelper::PlayerGrowth("hp", RecordUtil::hpLevel),
                                   GameHelper::PlayerGrowth("atk", RecordUtil::goodHitLevel),
                                   GameHelper::PlayerGrowth("cri", RecordUtil::criHitLevel));
}
