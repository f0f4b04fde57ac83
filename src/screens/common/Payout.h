#pragma once

#include "engine/core/Ref.h"
#include "game/GameTypes.h"

class Node;

// Gold or strength that a screen owes the player, once or doubled. It is kept apart from the screen because the
// doubling advert's result can come after the single amount was taken, and after the screen has gone.
class Payout {
public:
    // Adds gold or strength to the record, and stores it. It flies to the top bar while `from` exists.
    static void Credit(ItemType currency, int amount, Ref<Node> from);

    Payout(ItemType currency, int amount) : _currency(currency), _amount(amount) {}

    int amount(bool doubled) const;
    // Credits what is still missing to that amount.
    void Pay(bool doubled, Ref<Node> from);

private:
    ItemType _currency;
    int _amount;
    int _paid = 0;
};
