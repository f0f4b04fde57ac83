#pragma once

#include "framework/ui/EffectWidget.h"

// The count before a paused match goes on. Its animation's event tells its creator when it is over.
class CountDownPanel final : public EffectWidget {
private:
    void SuperOnAwake() override;
};
