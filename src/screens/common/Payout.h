#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/GameTypes.h"

class Node;

// Gold or strength that a screen owes the player, once or doubled. It is kept apart from the screen because the
// doubling advert's result can come after the single amount was taken, and after the screen has gone.
//
// What a won match owes waits in the save under a key of its own, from the frame in which it is won to the one in
// which it is paid. A game that ends in between pays the single amount at its next start.
class Payout {
public:
    // The keys of what a won match owes until it is paid
    static constexpr const char* kVictoryStrength = "owedVictoryStrength";
    static constexpr const char* kGiftGold = "owedGiftGold";
    static constexpr const char* kGiftStrength = "owedGiftStrength";

    // Adds gold or strength to the record, and stores it. It flies to the top bar while `from` exists.
    static void Credit(ItemType currency, int amount, Ref<Node> from);

    // Keeps an amount as owed under its key, one of those above or the victory's experience, in addition to what is
    // owed there already.
    static void Owe(std::string_view key, int amount);
    static std::optional<int> Owed(std::string_view key);
    // Credits all that a game left owing when it ended, and forgets it.
    static void PayWhatIsOwed();

    // `owedKey`, when given, is where the single amount waits; the first payment clears it.
    Payout(ItemType currency, int amount, std::string owedKey = {})
        : _currency(currency), _amount(amount), _owedKey(std::move(owedKey)) {}

    int amount(bool doubled) const;
    // Credits what is still missing to that amount.
    void Pay(bool doubled, Ref<Node> from);

private:
    ItemType _currency;
    int _amount;
    int _paid = 0;
    std::string _owedKey;
};
