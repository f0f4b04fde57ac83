#pragma once

#include "framework/ui/EffectWidget.h"
#include "game/record/TempDataManager.h"

class Image;
class Text;

// The offer of time without interstitials: each rewarded advert buys a span of it, and the tenth the rest of the day.
class NoInterADPanel final : public EffectWidget {
private:
    static constexpr int maxWatchTimes = TempDataManager::kAdvertsForFreeDay;

    void SuperOnStart() override;
    void OnUpdate() override;

    void RefreshView();
    void ShowLeftTime();
    void OnWatchClick();
    static void OnWatched(int seconds);

    // An advert's result may come when the panel that asked for it has gone.
    static inline Ref<NoInterADPanel> sOpen;

    int addSecond = 0;
    int leftTime = 0;     // the seconds on display
    float timeCount = 0;  // toward the next tick

    Child<> ccWatch{this, "Watch"};
    Child<> ccReturn{this, "Return"};
    Child<Image> ccprog_Image{this, "prog"};
    Child<Text> ccprogNum_Text{this, "progNum"};
    Child<Text> ccLeftTime_Text{this, "LeftTime"};
};
