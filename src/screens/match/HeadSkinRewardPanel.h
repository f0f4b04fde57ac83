#pragma once

#include "framework/ui/EffectWidget.h"

// Shows the head just won from the opponent, and goes when its animation is over.
class HeadSkinRewardPanel final : public EffectWidget {
private:
    void SuperOnStart() override;

    Child<> ccProp{this, "Prop"};
};
