/*
 * Closes itself on either choice, but unpauses the match only when the player leaves.
 */
#include "screens/match/PausePanel.h"

#include "framework/ui/CustomButton.h"
#include "game/match/GameManager.h"
#include "game/match/GameSpeed.h"
#include "screens/match/GamePanel.h"

void PausePanel::SuperOnAwake() {
    CustomButton::On(*ccReturn, Bind(this, &PausePanel::OnReturnClick));
    CustomButton::On(*ccContinue, Bind(this, &PausePanel::OnContinueClick));
}

void PausePanel::OnContinueClick() {
    continueCb();
    DirectDestroy();
}

void PausePanel::OnReturnClick() {
    DirectDestroy();
    GameManager& match = *GameManager::Instance;
    // The pause is lifted and the speed set back to normal before ShowOut, whose exit animation
    // has to reach its event.
    match.PauseLogic(false);
    GameSpeed::Set(1);
    match.HideOperPanel();
    match.gamePanel->ShowOut();
    match.ReturnHome(true);
}
