/*
 * Holds the four edges that a ring's width is graded against, and moves them to and from the
 * scales of the judge's nodes. One table pairs names with edges, so reading and showing cannot
 * disagree.
 */
#include "game/judges/RingBands.h"

#include "engine/scene/Node.h"
#include "game/GameHelper.h"

namespace {

constexpr std::pair<const char*, float RingBands::*> kEdges[] = {
    {"GoodA", &RingBands::goodA},
    {"Perfect", &RingBands::perfect},
    {"GoodB", &RingBands::goodB},
    {"Bad", &RingBands::bad},
};

}  // namespace

RingBands RingBands::ShownBy(const Node& judge) {
    RingBands bands;
    // All four nodes have to exist below the judge.
    for (const auto& [name, edge] : kEdges) bands.*edge = judge.FindBelow(name)->localScale().x;
    return bands;
}

void RingBands::ShowOn(const Node& judge) const {
    for (const auto& [name, edge] : kEdges) SetRingWidth(*judge.FindBelow(name), this->*edge);
}

HitResult RingBands::Grade(float ringWidth) const {
    // Strict on both sides. With edges 1.5, 1.2, 0.8 and 0.3, a width of 1.4 is Good, 1 is
    // Perfect, 0.5 is Good, and exactly 1.2 falls through to Miss.
    const auto between = [&](float outer, float inner) { return outer > ringWidth && ringWidth > inner; };
    if (ringWidth > goodA) return HitResult::EarlyMiss;
    if (between(goodA, perfect)) return HitResult::Good;
    if (between(perfect, goodB)) return HitResult::Perfect;
    return between(goodB, bad) ? HitResult::Good : HitResult::Miss;
}

void SetRingWidth(Node& ring, float width) {
    ring.SetLocalScale({width, width, 0});
}

Color RingColor(HitResult grade) {
    static const Color kGood = GameHelper::HexToColor("69E045FF"), kPerfect = GameHelper::HexToColor("FFF700FF");
    return grade == HitResult::Perfect ? kPerfect : grade == HitResult::Good ? kGood : kWhite;
}

int BallColorLevel(HitResult grade) {
    return grade == HitResult::Perfect ? 2 : grade == HitResult::Good ? 1 : 0;
}
