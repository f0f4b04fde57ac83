#include "screens/home/ADTennisLevUpPanel.h"

#include <string>

void ADTennisLevUpPanel::InitUI(int beforeLevel, int afterLevel, ED_Void levelUpCb) {
    ccbeforeLevel_Text->SetText(std::to_string(beforeLevel));
    ccnextLevel_Text->SetText(std::to_string(afterLevel));
    BindButtons(
        *cclevelUpBtn, "LevelUp", [levelUpCb] { levelUpCb(); }, [this] { Close(); });
}
