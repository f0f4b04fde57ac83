// The HUD's skill button, and the energy behind it.

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/ui/CustomButton.h"
#include "game/match/GameManager.h"
#include "game/record/GameSetting.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "game/skills/SkillManager.h"
#include "screens/match/GamePanel.h"

namespace {

// Seconds in which the bar rises to a higher charge; a fall is set at once.
constexpr float kFillTime = 0.2f;

}  // namespace

// The test buttons are switched on and bound only under the testSkill setting; without it they
// stay as the template has them.
void GamePanel::BindSkillButtons() {
    CustomButton::On(*ccSkillBtn, Bind(this, &GamePanel::OnCastPlayerSkill));
    if (!GameSetting::Instance().testSkill) return;
    ccTesetPlayerSkillBtn->SetActive(true);
    CustomButton::On(*ccTesetPlayerSkillBtn, Bind(this, &GamePanel::OnTestPlayerSkillClick));
    ccTesetEnemySkillBtn->SetActive(true);
    CustomButton::On(*ccTesetEnemySkillBtn, Bind(this, &GamePanel::OnTestEnemySkillClick));
}

// Redraws the button from the player's energy, so it has to be called after each change of that
// energy. A rise is eased, while a fall is immediate, as the drain calls this every frame.
// _canCastSkill remembers that the button was already full, so further calls at full charge do not
// start the "Skill_max" animation again.
void GamePanel::UpdatePlayerSkillBtn() {
    const float charge = std::min(GameManager::Instance->player->SkillEnergy() / Role::kFullEnergy, 1.0f);
    Image& bar = *ccProgressBar_Image;
    if (charge > bar.fill()) {
        Tween::To(bar, &Image::fill, &Image::SetFill, charge, kFillTime);
    } else {
        bar.SetFill(charge);
    }

    if (charge < 1) {
        // A revive empties a button that was full and waiting, which must not charge up again in grey and black.
        if (std::exchange(_canCastSkill, false)) TintSkillButton(true);
        ccSkillBtn_Image->SetCatchesTaps(false);
    } else if (!std::exchange(_canCastSkill, true)) {
        ShowCharged("Skill_max");
    }
}

// A repeated value returns at once, so that neither the animation nor the flame starts over.
void GamePanel::SetCanClickSkill(bool canClick) {
    if (std::exchange(_canClickSkill, canClick) == canClick) return;
    ParticleSystem& flame = *ccflame_ParticleSystem;
    // Without full energy there is nothing to light. The new value is already stored, and
    // ShowCharged reads it when the bar fills later.
    if (!_canCastSkill) {
        flame.Stop();
        flame.node().SetActive(false);
        return;
    }
    ShowCharged("Skill_maxIlde");
    if (!canClick) return flame.Stop();
    flame.node().SetActive(true);
    flame.Play();
}

void GamePanel::TintSkillButton(bool bright) {
    ccSkillIcon_Image->SetColor(bright ? kWhite : kGray);
    ccProgressBar_Image->SetColor(bright ? kWhite : kBlack);
}

// Colour, animation and taps all follow _canClickSkill, so the button never looks ready while it
// ignores taps. A full button outside the allowed part of the rally is grey and plays
// "Skill_minIn" instead of `readyState`.
void GamePanel::ShowCharged(const char* readyState) {
    TintSkillButton(_canClickSkill);
    ccSkillMask_Animator->Play(_canClickSkill ? readyState : "Skill_minIn");
    ccSkillBtn_Image->SetCatchesTaps(_canClickSkill);
}

void GamePanel::OnCastPlayerSkill() {
    GameManager& match = *GameManager::Instance;
    Player& player = *match.player;
    if (!player.curSkillTem) return;
    // Tested before the readiness flags, because the drain clears _canCastSkill as soon as the
    // time slow has used some energy. A cast during the slow therefore ends it instead of starting
    // another.
    if (IsOfType(SkillManager::Instance()->curSkillTem, SkillType::TimeSlow) && match.GetInSkillTimeSlow()) {
        return match.CheckStopSkillTimeSlow();
    }
    if (!_canCastSkill || !_canClickSkill) return;

    ccSkillMask_Animator->Play("Skill_click");
    // A Hit skill pays all its energy at the cast, and the redraw makes the button unready before
    // the animation begins. For other types nothing is taken here.
    if (IsOfType(player.curSkillTem, SkillType::Hit)) {
        player.SetSkillEnergy(0);
        UpdatePlayerSkillBtn();
    }
    player.PlaySkillAnim();
}

// Needs a current skill in SkillManager, since its interval sets the rate of the drain.
void GamePanel::StartCostSkillEnergy() {
    if (SkillManager::Instance()->curSkillTem) _updateSkillEnergyCost = true;
}

// On real time, so that the slow does not prolong itself; but it waits during a pause.
void GamePanel::DrainEnergy() {
    if (!_updateSkillEnergyCost || Time::scale() == 0) return;
    const SkillTemplate* skill = SkillManager::Instance()->curSkillTem;
    if (!skill) return;

    GameManager& match = *GameManager::Instance;
    // The interval is the energy used per real second: at 20 a second, a frame of 0.05 s takes 1.
    // `left` may fall below zero, so the stored energy is clamped while the test for the end uses
    // the raw value.
    const float left = match.player->SkillEnergy() - skill->interval * Time::realDelta();
    match.player->SetSkillEnergy(std::max(left, 0.0f));
    if (left <= 0) {
        // The flag goes down first, so the end of the slow is asked for once and not again in the
        // next frame.
        StopCostSkillEnergy();
        match.CheckStopSkillTimeSlow();
    }
    UpdatePlayerSkillBtn();
}

// Casts the configured skill at once, past the energy and rally checks of OnCastPlayerSkill, and
// takes no energy. The player keeps this skill afterwards.
void GamePanel::OnTestPlayerSkillClick() {
    Player& player = *GameManager::Instance->player;
    player.curSkillTem = &SkillTemplate::Dic().at(GameSetting::Instance().testPlayerSkillId);
    player.PlaySkillAnim();
}

void GamePanel::OnTestEnemySkillClick() {
    Enemy& enemy = *GameManager::Instance->enemy;
    enemy.curSkillTem = &SkillTemplate::Dic().at(GameSetting::Instance().testEnemySkillId);
    // For a Hit skill the enemy's hit check is reset before the animation starts.
    if (IsOfType(enemy.curSkillTem, SkillType::Hit)) enemy.ResetHitCheck();
    enemy.PlaySkillAnim();
}
