/*
 * Fills in an advert offer for strength and hands its button a grant that credits the amount, then
 * calls back. After that the panel lingers without buttons and closes.
 */
#include "screens/home/ADGetTennisPanel.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/GameHelper.h"
#include "screens/common/Payout.h"

namespace {

constexpr const char* kPictures[] = {"Tennis01", "Tennis02", "Tennis03"};
constexpr int kRatioOfFirstPicture = 2;

}  // namespace

void ADGetTennisPanel::InitUI(int getNum, int getRatio, ED_Void getSuccessCb) {
    ccnumber_Text->SetText(std::to_string(getNum));
    // Ratios 2, 3 and 4 choose the three pictures in order, and lower ones take the first. From 5
    // up the index is past the end, and the icon is left as it is.
    const int picture = std::max(getRatio, kRatioOfFirstPicture) - kRatioOfFirstPicture;
    if (picture < std::ssize(kPictures))
        ccicon_Image->SetSprite(UGUIAtlas::GetSprite(AtlasType::Icon, kPictures[picture]));

    const auto grant = [getNum, getSuccessCb, from = ccTennis.Get()] {
        Payout::Credit(ItemType::Strength, getNum, from);
        getSuccessCb();
    };
    BindButtons(*ccget, "getTennis", grant, [this] { Linger(); });
}

void ADGetTennisPanel::Linger() {
    ccget->SetActive(false);
    ccreturn->SetActive(false);
    StartRoutine(GameHelper::DelayToInvokeDoLong([this] { Close(); }));
}
