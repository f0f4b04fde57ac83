#pragma once

#include "framework/ui/EffectWidget.h"

// The banner after an interstitial, which leads to the offer of time without them.
class NoInterADTipPanel final : public EffectWidget {
private:
    void SuperOnStart() override;
    void OnGetClick();
    void OnReturnClick();

    Child<> ccget{this, "get"};
    Child<> ccreturn{this, "return"};
};
