#pragma once

#include "engine/core/Math.h"
#include "game/GameTypes.h"

class Node;

// The widths at which a shrinking ring passes from band to band, outermost first.
struct RingBands {
    float goodA = 0, perfect = 0, goodB = 0, bad = 0;

    // A judge shows its bands as the scales of the nodes "GoodA", "Perfect", "GoodB" and "Bad" below it.
    static RingBands ShownBy(const Node& judge);
    void ShowOn(const Node& judge) const;

    // A ring exactly on an edge is a miss.
    HitResult Grade(float ringWidth) const;
};

// Rings are flat, and as wide as their scale.
void SetRingWidth(Node& ring, float width);
// What a ring is tinted with while a tap would get that grade.
Color RingColor(HitResult grade);
// How much the ball glows then.
int BallColorLevel(HitResult grade);
