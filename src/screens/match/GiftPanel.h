#pragma once

#include <memory>
#include <vector>

#include "framework/ui/EffectWidget.h"
#include "game/record/RewardInfo.h"
#include "screens/common/Payout.h"

// The box that a full gift track opens. Its rewards are taken as they are, or doubled for an advert.
class GiftPanel final : public EffectWidget {
public:
    void InitUI(const std::vector<RewardInfo>& rewardList);
    void OnDoubleClick();
    void OnReturnClick();
    // Credits what is still missing. Only the first call runs `getDone`, once the rewards have flown.
    void GetReward(bool isDouble, ED_Void getDone);

private:
    struct PayingCell {
        Ref<Node> cell;
        std::shared_ptr<Payout> payout;
    };

    static void Pay(const std::vector<PayingCell>& cells, bool isDouble);

    void SuperOnAwake() override;
    void SuperOnStart() override;
    void Close();

    std::vector<PayingCell> _payingCells;  // those with gold or strength
    bool _isTaken = false;

    Child<> ccreward{this, "reward"};
    Child<> ccads{this, "ads"};
    Child<> ccReturn{this, "Return"};
};
