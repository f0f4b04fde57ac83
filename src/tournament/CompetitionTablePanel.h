#pragma once

#include "framework/ui/EffectWidget.h"

// A tournament's bracket of eight, as its template draws it.
class CompetitionTablePanel final : public EffectWidget {
public:
    // The screen shows for a moment, then removes itself.
    void ShowAllPlace();
};
