#pragma once

#include "screens/home/AdvertOffer.h"

class Image;
class Text;

// Offers an amount of strength for an advert, and grants it itself.
class ADGetTennisPanel final : public AdvertOffer {
public:
    ADGetTennisPanel() : AdvertOffer("ADGetTennisPanel_out") {}

    // `getRatio` chooses the picture. `getSuccessCb` runs when the strength has been stored.
    void InitUI(int getNum, int getRatio, ED_Void getSuccessCb);

private:
    // Stays without its buttons while the strength flies, then closes.
    void Linger();

    Child<Text> ccnumber_Text{this, "number"};
    Child<Image> ccicon_Image{this, "icon"};
    Child<> ccget{this, "get"};
    Child<> ccTennis{this, "Tennis"};
};
