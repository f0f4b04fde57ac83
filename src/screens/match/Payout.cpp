/*
 * Credits a gold or strength reward, plain or doubled, saves it, and lets it fly to its counter in
 * the top bar.
 */
#include "screens/match/Payout.h"

#include "game/GameHelper.h"
#include "game/record/RecordUtil.h"
#include "screens/home/TopPanel.h"

int Payout::amount(bool doubled) const {
    return doubled ? SaturatingAdd(_amount, _amount) : _amount;
}

void Payout::Pay(bool doubled, Ref<Node> from) {
    // With 50 already paid, a doubled call owes 100 - 50 = 50. A plain call after a doubled one
    // gives -50 and is dropped, so nothing is taken back.
    const int missing = amount(doubled) - _paid;
    if (missing < 0) return;
    _paid += missing;

    const bool isGold = _currency == ItemType::Coin;
    const TopPanel& top = *TopPanel::Instance;
    if (from)
        GameHelper::FlyItem(_currency, from, isGold ? top.ccgold_icoTransform : top.ccstrength_icoTransform, missing);
    if (isGold) {
        RecordUtil::AddGold(missing);
        RecordUtil::SaveGold();
    } else {
        RecordUtil::AddStrength(missing);
        RecordUtil::SaveStrength();
    }
}
