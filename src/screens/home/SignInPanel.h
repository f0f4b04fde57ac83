#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "framework/ui/EffectWidget.h"

// The calendar of seven daily rewards. On a day without a sign it signs by itself, and offers the day's reward once
// more, doubled, for an advert.
class SignInPanel final : public EffectWidget {
public:
    // Fades one in over the home screen.
    static void Open();

private:
    void SuperOnStart() override;

    // Whether the stored cycle is complete.
    bool NeedClean();
    void RefreshView(bool haveSignInAnim);
    void ShowDayState(Node& cell, int day, bool haveSignInAnim);
    void SignInAuto();
    void SignInSuccess(int ratio);
    void OnExtraRewardClick();
    void OnCloseClick();

    int signNum = 0;  // the days signed in this cycle
    DateTime today;
    DateTime signData;                    // of the last sign
    std::vector<Ref<Node>> signInGoList;  // the days' cells
    bool ADGetDone = false;

    Child<> ccReturn{this, "Return"};
    Child<> ccads{this, "ads"};
    Child<> ccFlights{this, "Flights"};  // drawn after the cells, so that none of them hides a flying reward
};
