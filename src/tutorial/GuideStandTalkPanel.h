#pragma once

#include "tutorial/TalkPanel.h"

// The talk scene that opens the tutorial: the coach in person, and a frame for its lines.
class GuideStandTalkPanel final : public TalkPanel {
public:
    // Only the first call does anything.
    void ShowTalkFrame();
    // The line is typed as it is, with no look in the string table.
    void SetContent(const std::string& contentStr) { TypeLine(contentStr); }
    void EnablePanelClick() { _canPanelClick = true; }
    // The scene goes on catching taps while it leaves.
    void Close();

    Child<Animator> ccDialogBox01_Animator{this, "DialogBox01"};
    Child<Animator> ccQuillet_Animator{this, "Quillet"};

private:
    void SuperOnAwake() override { ccDialogBox01->SetActive(false); }

    Child<> ccDialogBox01{this, "DialogBox01"};
    bool _isTalkFrameShow = false;
};
