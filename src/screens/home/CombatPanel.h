#pragma once

#include "engine/ui/Text.h"
#include "framework/ui/Child.h"

// The top bar's box with the player's combat power, and a strip of difficulty bands that slides under a window to show
// the next opponent's.
class CombatPanel final : public Component {
public:
    static void Describe(TypeBuilder<CombatPanel>& type);

    float powerPixelRatio = 1;  // canvas units of the strip to a point of power

    // Builds the bands, once.
    void Init();
    void RefreshPowerInfo(bool isSmooth);

private:
    void RefreshDiffText(int enemyPower);

    bool _initDone = false;
    int _maxPower = 0;

    Child<Text> ccCombatText_Text{this, "CombatText"};
    Child<> ccColorMask{this, "ColorMask"};
    Child<> ccColorClass{this, "ColorClass"};
    Child<Text> ccdiffText_Text{this, "diffText"};
};
