#pragma once

#include <string>
#include <vector>

enum class SkinKind { Racket, Head, Body };

// What one draw of the shop can win. It needs no screen, so a draw that has been paid for outlives the shop.
struct SkinDraw {
    SkinKind kind = SkinKind::Racket;
    std::vector<std::string> skinIds;  // never empty

    // One of the skins at random, except that the player's second racket is always the same one where it is on offer.
    std::string Pick() const;
    // Counts the draw and gives the skin, or one part of it.
    static void Grant(SkinKind kind, const std::string& skinId);

    // A draw that has been paid for waits in the save until its grant, in the same commit as its price, so that a
    // game that ends during the roulette grants it at its next start.
    static void Keep(SkinKind kind, const std::string& skinId);
    // Grants the kept draw, and forgets it.
    static void GrantKept(SkinKind kind, const std::string& skinId);
    // The one that the last run kept and did not grant, if any.
    static void GrantUnfinished();

    bool operator==(const SkinDraw&) const = default;
};
