/*
 * Fills in the two numbers and leaves the button wiring to AdvertOffer, with closing as what
 * follows the reward.
 */
#include "screens/home/ADTennisLevUpPanel.h"

#include <string>

#include "engine/ui/Text.h"

void ADTennisLevUpPanel::InitUI(int beforeLevel, int afterLevel, ED_Void levelUpCb) {
    ccbeforeLevel_Text->SetText(std::to_string(beforeLevel));
    ccnextLevel_Text->SetText(std::to_string(afterLevel));
    BindButtons(*cclevelUpBtn, "LevelUp", levelUpCb, [this] { Close(); });
}
