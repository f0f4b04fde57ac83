#pragma once

#include "framework/ui/EffectWidget.h"

class Text;

// The damage multiplier of a streak of Perfect hits, in a flame that grows with the streak.
class PowerPanel final : public EffectWidget {
public:
    void ShowPowerRatio(int powerTimes, float ratio);
    // The match forgets the panel at once, so a new streak gets a new one while this one leaves.
    void HidePanel();

private:
    Child<> ccPowerRoot{this, "PowerRoot"};
    Child<Text> ccnumber_Text{this, "number"};
    Child<> ccPower01{this, "Power01"};
    Child<> ccPower02{this, "Power02"};
    Child<> ccPower03{this, "Power03"};
};
