#pragma once

#include "game/roles/Role.h"

// The player's figure, which lives in the scene.
class Player final : public Role {
public:
    // From the record, with full hit points and no energy.
    void RefreshProperty();
    // From the record, with full hit points. The figure is left as it stands, so a level granted during a match raises
    // its hit points from the next match; attack and critical hit count at once, since each return reads its damage
    // from the record.
    int GetPower();

    void ChooseHitAct() override { ChoosePose(true); }
    void PlaySkillAnim() override { BeginCast(true); }

private:
    void SuperOnUpdate() override {}
    void OnAnimCastSkill() override { FinishCast(true); }
};
