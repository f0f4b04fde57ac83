#pragma once

#include <memory>
#include <string>

#include "framework/ui/EffectWidget.h"

class Payout;
class ResultPercentage;

// What the victory and defeat screens share: the strength that the match earned, the share bars, and the way home.
class ResultPanel : public EffectWidget {
protected:
    // The strength that the finished match's graded hits earn.
    static int EarnedStrength();
    // Works out the reward and starts its presentation. The reward waits under `owedKey` until it is paid, if given.
    void ShowEarnings(std::string owedKey = {});
    void ShowTopBar();
    // Ends the count-up on twice the reward, with a burst there.
    void ShowDoubled(Node& effectParent);
    void HideButtons();
    // True the first time: whoever gets that answer takes the screen home.
    bool BeginLeaving() { return !std::exchange(_isLeaving, true); }
    bool isLeaving() const { return _isLeaving; }
    // Plays that state, then closes.
    void PlayExit(const char* state);
    void CloseAndReturnHome();

    std::shared_ptr<Payout> rewardStrength;

    Child<> ccReturn{this, "Return"};
    Child<> ccads{this, "ads"};
    Child<> ccstrength_num{this, "strength_num"};

private:
    void FlyEarnings();
    void ShowAmount(int amount);

    bool _isDoubled = false;
    bool _isLeaving = false;
    Tween _countUp;

    Child<ResultPercentage> ccGood_ResultPercentage{this, "Good"};
    Child<ResultPercentage> ccPerfect_ResultPercentage{this, "Perfect"};
    Child<> ccico{this, "ico"};
};
