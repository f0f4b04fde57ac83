/*
 * Shows one cell per reward and pays the gold and strength among them through Payout objects. Both
 * buttons end in GetReward, which pays first and closes the box after a delay. Each Payout
 * remembers what it has already credited, so paying twice adds only the difference.
 */
#include "screens/match/GiftPanel.h"

#include "framework/config/TableText.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "screens/home/TopPanel.h"
#include "screens/match/GiftRewardItem.h"

void GiftPanel::SuperOnAwake() {
    CustomButton::On(*ccads, Bind(this, &GiftPanel::OnDoubleClick));
    CustomButton::On(*ccReturn, Bind(this, &GiftPanel::OnReturnClick));
}

void GiftPanel::SuperOnStart() {
    // The rewards fly to its counters, which must not lie under the box's backdrop.
    TopPanel::Instance->node().MoveToLast();
}

void GiftPanel::InitUI(const std::vector<RewardInfo>& rewardList) {
    for (const RewardInfo& reward : rewardList) {
        const Ref<Node> cell = VexaUtils::Instantiate("UI/Prefabs/GiftRewardItem", ccreward);
        cell->Get<GiftRewardItem>()->InitUI(reward);
        // Skins get a cell but no payout, so nothing in this class credits them.
        if (reward.rewardType == ItemType::Coin || reward.rewardType == ItemType::Strength) {
            const bool isGold = reward.rewardType == ItemType::Coin;
            _payingCells.push_back(
                {cell, std::make_shared<Payout>(reward.rewardType, StrictInt(reward.rewardId),
                                                isGold ? Payout::kGiftGold : Payout::kGiftStrength)});
        }
    }
    StartRoutine(GameHelper::DelayToInvokeDoTinyShort([] { SampleSound2D::PlayEffect("TreasureOpen"); }));
}

void GiftPanel::OnReturnClick() {
    GetReward(false, Bind(this, &GiftPanel::Close));
}

void GiftPanel::OnDoubleClick() {
    // The callback has its own list of cells, sharing the same payouts, so a watched advert is
    // still paid in double when the box is already gone.
    const auto watched = [box = Ref<GiftPanel>(this), cells = _payingCells] {
        if (!box) return Pay(cells, true);
        box->GetReward(true, Bind(&*box, &GiftPanel::Close));
    };
    GameHelper::ShowRewardAD(watched, "GiftPanelDouble");
}

void GiftPanel::GetReward(bool isDouble, ED_Void getDone) {
    ccads->SetActive(false);
    ccReturn->SetActive(false);
    Pay(_payingCells, isDouble);
    // Tested after the payment on purpose: if 50 were taken plainly and the advert ends later, the
    // missing 50 are still credited, but the box is not closed a second time.
    if (std::exchange(_isTaken, true)) return;
    // With no gold or strength nothing flies, so there is no need to wait.
    if (_payingCells.empty()) return getDone();
    StartRoutine(GameHelper::DelayToInvokeDoLong(getDone));
}

void GiftPanel::Pay(const std::vector<PayingCell>& cells, bool isDouble) {
    for (const auto& [cell, payout] : cells) payout->Pay(isDouble, cell);
}

void GiftPanel::Close() {
    FadeOutAndDestroy();
}
