#pragma once

#include "framework/ui/EffectWidget.h"

class Text;

// The versus intro. Its animation's events end the shuffle of the opponent (through MatchPanelAnimatorControl) and
// then start the match; the panel itself only shows the numbers and the name.
class MatchPanel final : public EffectWidget {
public:
    ED_Void onAnimPlayComplete;

    Child<> ccai{this, "ai"};
    Child<Text> ccai_level_Text{this, "ai_level"};

    // One step of the shuffle.
    void RandomEnemyPowerAndName();
    // Marks an opponent whose head the player has yet to win.
    void CheckIsNew();

private:
    void SuperOnAwake() override;
    void SuperOnStart() override;
    void ShowEnemy(int power);

    Child<> ccnew{this, "new"};
    Child<Text> cctext_ai_Text{this, "text_ai"};
    Child<Text> ccplayer_level_Text{this, "player_level"};
};
