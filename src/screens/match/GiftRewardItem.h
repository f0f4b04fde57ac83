/*
 * Declares a cell that finds its icon and number nodes by name and fills them from a single
 * reward.
 */
#pragma once

#include "framework/ui/Child.h"
#include "game/record/RewardInfo.h"

class Image;
class Text;

// One cell of the gift box.
class GiftRewardItem final : public Component {
public:
    void InitUI(const RewardInfo& info);

private:
    void Show(const std::string& icon, const std::string& number);

    Child<Image> ccIcon_Image{this, "Icon"};
    Child<Text> ccNumber_Text{this, "Number"};
};
