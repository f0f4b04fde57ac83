/*
 * Wires the banner's two buttons: one opens the ad-free offer and drops the banner, the other
 * plays it out.
 */
#include "screens/home/NoInterADTipPanel.h"

#include "engine/motion/Animator.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/PanelManager.h"
#include "screens/home/NoInterADPanel.h"

void NoInterADTipPanel::SuperOnStart() {
    CustomButton::On(*ccget, Bind(this, &NoInterADTipPanel::OnGetClick));
    CustomButton::On(*ccreturn, Bind(this, &NoInterADTipPanel::OnReturnClick));
}

void NoInterADTipPanel::OnGetClick() {
    PanelManager::Create<NoInterADPanel>("UI/Prefabs/NoInterADPanel", PanelManager::MainCanvas());
    DirectDestroy();
}

void NoInterADTipPanel::OnReturnClick() {
    // Lets clicks through at once, so neither button can be pressed again while the banner leaves.
    SetBlocksRaycasts(false);
    PlayOutAndDestroy(*node().Get<Animator>(), "NoInterADTipPanel_out");
}
