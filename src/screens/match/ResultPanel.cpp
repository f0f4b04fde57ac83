/*
 * Presents the strength that a finished match earned and takes the player home. ShowEarnings sets
 * up the payout and the share bars at once; after a delay, icons fly to the counter while its
 * number counts up. Nothing here pays the reward: the derived screen does, and calls ShowDoubled
 * if it was doubled. It then leaves through PlayExit, which closes the panel and returns home.
 */
#include "screens/match/ResultPanel.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "game/GameHelper.h"
#include "game/effects/Effects.h"
#include "game/match/GameManager.h"
#include "game/record/GameSetting.h"
#include "game/record/TempDataManager.h"
#include "screens/common/Payout.h"
#include "screens/home/CombatPanel.h"
#include "screens/home/TopPanel.h"
#include "screens/match/ResultPercentage.h"

namespace {

// The count-up waits for the first of the flying strength to arrive.
constexpr float kCountUpDelay = 0.5f, kCountUpTime = 1;

int GoodStrength() {
    return TempDataManager::playerGoodTimes * GameSetting::Instance().resultOneGoodStrength;
}

int PerfectStrength() {
    return TempDataManager::playerPerfectTimes * GameSetting::Instance().resultOnePerfectStrength;
}

}  // namespace

// Worked out from the match's counters at each call, so two calls agree only while those counters
// stand. At rates of 2 and 5, 6 good and 3 perfect hits give 12 + 15 = 27.
int ResultPanel::EarnedStrength() {
    return GoodStrength() + PerfectStrength();
}

void ResultPanel::ShowEarnings(std::string owedKey) {
    rewardStrength = std::make_shared<Payout>(ItemType::Strength, EarnedStrength(), std::move(owedKey));
    // The count-up starts only after two delays, so the number has to stand at zero until then.
    ShowAmount(0);
    StartRoutine(GameHelper::DelayToInvokeDoNormal([this] { FlyEarnings(); }));
    ccGood_ResultPercentage->InitUI(TempDataManager::playerGoodTimes, TempDataManager::enemyGoodTimes);
    ccPerfect_ResultPercentage->InitUI(TempDataManager::playerPerfectTimes, TempDataManager::enemyPerfectTimes);
}

void ResultPanel::FlyEarnings() {
    GameHelper::FlyItem(ItemType::Strength, ccGood_ResultPercentage->node(), ccico, GoodStrength());
    GameHelper::FlyItem(ItemType::Strength, ccPerfect_ResultPercentage->node(), ccico, PerfectStrength());
    // The reward may have been doubled during the delay. A count-up begun now would write the
    // single amount over the doubled one.
    if (_isDoubled) return;
    const auto show = [this](int amount) { ShowAmount(amount); };
    _countUp = Tween::Value<int>(this, 0, rewardStrength->amount(false), kCountUpTime, show).SetDelay(kCountUpDelay);
}

void ResultPanel::ShowAmount(int amount) {
    ccstrength_num->Get<Text>()->SetText(std::to_string(amount));
}

void ResultPanel::ShowTopBar() {
    TopPanel::Instance->Show(true);
    TopPanel::Instance->RefreshExpAndLevel();
    StartRoutine(GameHelper::DelayToInvokeDoShort(
        [] { TopPanel::Instance->ccCombatPanel_CombatPanel->RefreshPowerInfo(true); }));
}

void ResultPanel::ShowDoubled(Node& effectParent) {
    _isDoubled = true;
    // Stopped before the new number is written, or its next step would overwrite it.
    _countUp.Kill();
    ShowAmount(rewardStrength->amount(true));
    Effects::Spawn("increase", effectParent);
}

void ResultPanel::HideButtons() {
    ccads->SetActive(false);
    ccReturn->SetActive(false);
}

void ResultPanel::PlayExit(const char* state) {
    node().Get<Animator>()->Play(state);
    // The close hangs on a fixed delay and not on the animation's end, so an exit state longer
    // than that is cut short.
    StartRoutine(GameHelper::DelayToInvokeDoNormal([this] { CloseAndReturnHome(); }));
}

void ResultPanel::CloseAndReturnHome() {
    DirectDestroy();
    GameManager::Instance->ReturnHome(false);
}
