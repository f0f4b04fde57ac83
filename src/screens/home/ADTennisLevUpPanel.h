#pragma once

#include "screens/home/AdvertOffer.h"

class Text;

// Offers several levels of one stat for an advert. It only shows the numbers: `levelUpCb` raises the level.
class ADTennisLevUpPanel final : public AdvertOffer {
public:
    ADTennisLevUpPanel() : AdvertOffer("ADTennisLevUpPanel_out") {}

    void InitUI(int beforeLevel, int afterLevel, ED_Void levelUpCb);

private:
    Child<Text> ccbeforeLevel_Text{this, "beforeLevel"};
    Child<Text> ccnextLevel_Text{this, "nextLevel"};
    Child<> cclevelUpBtn{this, "levelUpBtn"};
};
