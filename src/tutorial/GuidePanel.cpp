/*
 * Shows one of two counters and hides the other, writes the number against a fixed total, as in
 * "(2/3)", and on request punches the scale of the one now visible.
 */
#include "tutorial/GuidePanel.h"

#include "engine/ui/Text.h"

namespace {

constexpr Vec3 kPunchStrength{0.95f};
constexpr float kPunchTime = 0.5f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 1;

}  // namespace

void GuidePanel::RefreshTargetNum(int number, bool isPerfect, bool isAnim) {
    _normalText->node().SetActive(!isPerfect);
    _perfectText->node().SetActive(isPerfect);
    Text& counter = isPerfect ? *_perfectText : *_normalText;
    counter.SetText("(" + std::to_string(number) + "/3)");
    if (isAnim) Tween::PunchScale(counter.node(), kPunchStrength, kPunchTime, kPunchVibrato, kPunchElasticity);
}
