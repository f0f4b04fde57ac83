/*
 * Turns the share of time gone by into the share of a change that is done. Each curved family is
 * written in its "in" form only, and Eased mirrors that for the others. Enumerators are found by
 * arithmetic and by their place in the list of names, so the orders must agree.
 */
#include "engine/motion/Ease.h"

#include <iterator>

namespace {

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    constexpr float kDoublings = 10;
    return (std::exp2(kDoublings * t) - 1) / (std::exp2(kDoublings) - 1);
}

float Back(float t) {
    constexpr float kPull = 1.7f;  // goes a tenth of the way too far
    return t * t * (t + kPull * (t - 1));
}

float Elastic(float t) {
    constexpr float kSwings = 3.25f;
    return Expo(t) * std::cos((1 - t) * kSwings * 2 * kPi);
}

// A dropped ball that keeps half its speed at each bounce, played backwards. Time counts in first falls.
float Bounce(float t) {
    constexpr float kFallAndThreeHops = 1 + 1 + 0.5f + 0.25f;
    float fromTop = (1 - t) * kFallAndThreeHops, halfHop = 1;
    // Moves on hop by hop until fromTop counts from the top of the present one: t = 0.5 gives
    // 1.375, then -0.125 with halfHop 0.5, a height of about 0.23.
    while (fromTop > halfHop) {
        fromTop -= halfHop + halfHop / 2;
        halfHop /= 2;
    }
    return halfHop * halfHop - fromTop * fromTop;
}

// The "in" form of each family, in the order of the enumeration.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };
static_assert(std::size(kFamilies) * kFormCount == static_cast<int>(Ease::Linear));

const std::vector<std::string_view>& Names() {
    static const auto sNames = Words(
        "inSine outSine inOutSine inQuad outQuad inOutQuad inCubic outCubic inOutCubic inExpo outExpo inOutExpo "
        "inBack outBack inOutBack inElastic outElastic inOutElastic inBounce outBounce inOutBounce linear step");
    return sNames;
}

}  // namespace

float Eased(Ease ease, float time) {
    if (time >= 1) return 1;
    if (time <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return time;
    // OutBack is 13: 13 / 3 is family 4, Back, and 13 % 3 is form 1, kOut. Linear and Step must
    // have returned by now, as their quotient, 7, lies past the table.
    const auto in = kFamilies[static_cast<int>(ease) / kFormCount];
    switch (static_cast<int>(ease) % kFormCount) {
        case kIn: return in(time);
        case kOut: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

std::optional<Ease> FindEase(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) return std::nullopt;
    return static_cast<Ease>(found - Names().begin());
}

Ease ValueFormat<Ease>::Parse(std::string_view text) {
    return static_cast<Ease>(ParseChoice(text, Names()));
}
