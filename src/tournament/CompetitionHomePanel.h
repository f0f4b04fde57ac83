#pragma once

#include "framework/ui/EffectWidget.h"

struct CompetitionTemplate;

// The list of tournaments: a ladder with the first at the bottom.
class CompetitionHomePanel final : public EffectWidget {
public:
    // An open tournament gets its record when it is first listed. One without an item template is left out.
    void InitUI();

private:
    void SuperOnAwake() override;

    void AddItem(const CompetitionTemplate& row);
    void AddConnectorBelow(const CompetitionTemplate& row);
    void OnItemClick();

    Child<> ccReturn{this, "Return"};
    Child<> ccContentTransform{this, "Content"};
};
