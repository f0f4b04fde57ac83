#pragma once

#include "tutorial/TalkPanel.h"

class Image;

// The talk box: the coach's portrait and a line, over the court or the home screen.
class GuideTalkPanel final : public TalkPanel {
public:
    // `contentStr` is a key of the string table, or else the line itself. The frame nods at every line but the first.
    void SetContent(const std::string& contentStr, bool isFirst);
    void SetPanelCanClick(bool canClick) { _canPanelClick = canClick; }
    // Taps pass through the box while it leaves.
    void Close();

    // The backdrop, which covers the screen.
    Ref<Image> ccGuideTalkPanel_Image() const;
    Child<Animator> ccDialogBox02_Animator{this, "DialogBox02"};
    Child<> ccPointers{this, "Pointers"};  // each child shows with the line whose key it is named after
};
