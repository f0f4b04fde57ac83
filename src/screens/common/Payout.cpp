/*
 * Credits gold or strength to the record, and sees that a debt is paid up to the chosen amount and
 * not beyond it. A debt can also wait in the save under a key, which the first payment removes or
 * which PayWhatIsOwed settles.
 */
#include "screens/common/Payout.h"

#include <array>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/SaveStore.h"
#include "game/GameHelper.h"
#include "game/record/RecordUtil.h"
#include "game/record/Saved.h"
#include "screens/home/TopPanel.h"

namespace {

// Each key is tied to the currency it is paid in. A key that is not listed here is not settled by
// PayWhatIsOwed.
constexpr std::array kOwedCurrencies{std::pair{Payout::kVictoryStrength, ItemType::Strength},
                                     std::pair{Payout::kGiftGold, ItemType::Coin},
                                     std::pair{Payout::kGiftStrength, ItemType::Strength}};

SaveStore& Store() {
    return Engine::Get().store();
}

}  // namespace

void Payout::Credit(ItemType currency, int amount, Ref<Node> from) {
    const bool isGold = currency == ItemType::Coin;
    if (from) {
        const TopPanel& top = *TopPanel::Instance;
        GameHelper::FlyItem(currency, from, isGold ? top.ccgold_icoTransform : top.ccstrength_icoTransform, amount);
    }
    if (isGold) {
        RecordUtil::AddGold(amount);
        RecordUtil::SaveGold();
    } else {
        RecordUtil::AddStrength(amount);
        RecordUtil::SaveStrength();
    }
}

void Payout::Owe(std::string_view key, int amount) {
    Saved::AddTo(key, amount);
}

std::optional<int> Payout::Owed(std::string_view key) {
    // An absent key gives nullopt, which keeps it distinct from a stored 0.
    if (!Store().Has(key)) return std::nullopt;
    return Store().GetInt(key);
}

void Payout::PayWhatIsOwed() {
    for (const auto& [key, currency] : kOwedCurrencies) {
        if (const std::optional<int> owed = Owed(key)) Credit(currency, *owed, nullptr);
        Store().Remove(key);
    }
}

int Payout::amount(bool doubled) const {
    return doubled ? SaturatingAdd(_amount, _amount) : _amount;
}

void Payout::Pay(bool doubled, Ref<Node> from) {
    // Only the difference is credited. For 50, a single payment followed by a doubled one credits
    // 50 and then 100 - 50 = 50; a single one after a doubled one gives -50 and is ignored.
    const int missing = amount(doubled) - _paid;
    if (missing < 0) return;
    _paid += missing;
    Credit(_currency, missing, from);
    // In the same commit as the credit
    if (!_owedKey.empty()) Store().Remove(_owedKey);
}
