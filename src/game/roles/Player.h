#pragma once

#include "game/roles/Role.h"

// The player's figure, which lives in the scene.
class Player final : public Role {
public:
    // From the record, with full hit points and no energy.
    void RefreshProperty();
    // Refreshes the statistics first, so it is not for a rally.
    int GetPower();

    void ChooseHitAct() override { ChoosePose(true); }
    void PlaySkillAnim() override { BeginCast(true); }

private:
    void SuperOnUpdate() override {}
    void OnAnimCastSkill() override { FinishCast(true); }
};
