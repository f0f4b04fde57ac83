#pragma once

#include <string>

#include "framework/ui/EffectWidget.h"

class TextTween;

// A panel that types out one of the coach's lines. A tap anywhere on it hurries the typing or, once the line is
// whole, moves the tutorial on.
class TalkPanel : public EffectWidget {
public:
    void OnPanelClick();

protected:
    void SuperOnStart() override;

    // Also makes the panel take a tap.
    void TypeLine(std::string line);

    bool _canPanelClick = false;

private:
    Child<TextTween> ccText_TextTween{this, "Text"};
};
