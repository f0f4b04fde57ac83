#include "screens/common/Payout.h"

#include "game/GameHelper.h"
#include "game/record/RecordUtil.h"
#include "screens/home/TopPanel.h"

void Payout::Credit(ItemType currency, int amount, Ref<Node> from) {
    const bool isGold = currency == ItemType::Coin;
    const TopPanel& top = *TopPanel::Instance;
    const Ref<Node> icon = isGold ? top.ccgold_icoTransform : top.ccstrength_icoTransform;
    if (from) GameHelper::FlyItem(currency, from, icon, amount);
    if (isGold) {
        RecordUtil::AddGold(amount);
        RecordUtil::SaveGold();
    } else {
        RecordUtil::AddStrength(amount);
        RecordUtil::SaveStrength();
    }
}

int Payout::amount(bool doubled) const {
    return doubled ? SaturatingAdd(_amount, _amount) : _amount;
}

void Payout::Pay(bool doubled, Ref<Node> from) {
    const int missing = amount(doubled) - _paid;
    if (missing < 0) return;
    _paid += missing;
    Credit(_currency, missing, from);
}
