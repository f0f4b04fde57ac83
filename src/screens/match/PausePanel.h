#pragma once

#include "framework/ui/EffectWidget.h"

// The choice in a paused match: to go on, or to leave for the home screen.
class PausePanel final : public EffectWidget {
public:
    // Going on is up to this; the game is still paused when it runs.
    ED_Void continueCb;

    void OnContinueClick();
    void OnReturnClick();

private:
    void SuperOnAwake() override;

    Child<> ccContinue{this, "Continue"};
    Child<> ccReturn{this, "Return"};
};
