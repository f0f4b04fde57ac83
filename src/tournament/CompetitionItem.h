#pragma once

#include "framework/ui/Child.h"

class CompetitionData;
struct CompetitionTemplate;
class Text;

// One tournament in the list: the level that it needs and, while it is open, its cooldown.
class CompetitionItem final : public Component {
public:
    void InitUI(const CompetitionData& data);
    void InitLockUI(const CompetitionTemplate& tem);

private:
    void Show(const CompetitionTemplate& tem, int cooldown);

    Child<Text> cclevel_Text{this, "level"};
    Child<Text> cctime_Text{this, "time"};
};
