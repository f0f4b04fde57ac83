/*
 * Offers two ways home: the plain return plays the exit animation, while the advert pays double
 * and leaves after a long delay. BeginLeaving guards both, so whichever starts first is the one
 * that closes the screen.
 */
#include "screens/match/LosePanel.h"

#include "framework/ui/CustomButton.h"
#include "game/GameHelper.h"
#include "screens/common/Payout.h"

void LosePanel::InitUI() {
    ShowEarnings();
    canReturn = false;
    // Until this delay has passed, taps on the return button are ignored.
    StartRoutine(GameHelper::DelayToInvokeDoNormal([this] { canReturn = true; }));
    CustomButton::On(*ccReturn, Bind(this, &LosePanel::OnReturnClick));
    CustomButton::On(*ccads, Bind(this, &LosePanel::OnAdsClick));
    ShowTopBar();
}

void LosePanel::OnReturnClick() {
    if (!canReturn) return;
    HideButtons();
    ReturnHome();
}

void LosePanel::ReturnHome() {
    if (BeginLeaving()) PlayExit("LosePanel_out");
}

void LosePanel::OnAdsClick() {
    if (isLeaving()) return;
    // The payment uses the callback's own copies of the reward and the node, and comes before the
    // panel is asked to show it.
    const auto watched = [reward = rewardStrength, from = ccads.Get(), show = Bind(this, &LosePanel::OnDoubled)] {
        reward->Pay(true, from);
        show();
    };
    GameHelper::ShowRewardAD(watched, "loseDouble");
}

void LosePanel::OnDoubled() {
    ShowDoubled(*ccstrength_num);
    if (!BeginLeaving()) return;
    // The advert's button stays to the end, because the strength flies from it.
    ccReturn->SetActive(false);
    StartRoutine(GameHelper::DelayToInvokeDoLong([this] {
        HideButtons();
        CloseAndReturnHome();
    }));
}
