/*
 * Picks a cell's icon, number and sound from the type of its reward.
 */
#include "screens/match/GiftRewardItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/UGUIAtlas.h"

void GiftRewardItem::InitUI(const RewardInfo& info) {
    switch (info.rewardType) {
        // For gold and strength, rewardId holds the amount and is shown as it stands. For racket
        // and player skins it is the key into their table, which gives the icon, and the number
        // stays blank.
        case ItemType::Coin: SampleSound2D::PlayEffect("BurstGold"); return Show("shop_gold02", info.rewardId);
        case ItemType::Strength: SampleSound2D::PlayEffect("BurstTennis"); return Show("Ball", info.rewardId);
        case ItemType::RacketSkin: return Show(RacketSkinTemplate::Dic().at(info.rewardId).icon, "");
        case ItemType::PlayerSkin: return Show(PlayerSkinTemplate::Dic().at(info.rewardId).icon, "");
        // A head skin leaves the cell as the template has it.
        case ItemType::HeadSkin: return;
    }
}

void GiftRewardItem::Show(const std::string& icon, const std::string& number) {
    ccIcon_Image->SetSprite(UGUIAtlas::GetSprite(AtlasType::Icon, icon));
    ccNumber_Text->SetText(number);
}
