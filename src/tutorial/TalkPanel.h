#pragma once

#include <string>
#include <string_view>

#include "framework/ui/EffectWidget.h"

class Animator;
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
    // Plays the frame's exit and destroys the panel after it.
    void Leave(Animator& frame, std::string_view exitState);

    bool _canPanelClick = false;

private:
    Child<TextTween> ccText_TextTween{this, "Text"};
};
