#pragma once

#include "framework/ui/EffectWidget.h"

class Text;

// The take counter: how many balls of the running take lesson are still to be returned.
class GuidePanel final : public EffectWidget {
public:
    // Shows the number on the counter of the first lesson or, with `isPerfect`, on that of the second.
    void RefreshTargetNum(int number, bool isPerfect, bool isAnim);

private:
    Child<Text> _normalText{this, "normalText"};
    Child<Text> _perfectText{this, "perfectText"};
};
