/*
 * Sells ad-free time: the panel shows how many adverts were watched and counts down the time left,
 * while the figures behind both are in TempDataManager. Starting the panel draws it and binds its
 * buttons. A watched advert changes and saves that data first, and then turns to the view if there
 * still is one.
 */
#include "screens/home/NoInterADPanel.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/ui/CustomButton.h"
#include "game/GameHelper.h"
#include "game/record/GameSetting.h"

void NoInterADPanel::SuperOnStart() {
    sOpen = this;
    RefreshView();
    addSecond = GameSetting::Instance().NoInterADPerTime;
    CustomButton::On(*ccWatch, Bind(this, &NoInterADPanel::OnWatchClick));
    CustomButton::On(*ccReturn, Bind(this, &NoInterADPanel::DirectDestroy));
}

void NoInterADPanel::OnUpdate() {
    // This counts down just the number on display; RefreshView takes it afresh from the stored end
    // time.
    if (leftTime < 1) return;
    timeCount += Time::delta();
    if (timeCount <= 1) return;
    timeCount = 0;
    --leftTime;
    ShowLeftTime();
}

void NoInterADPanel::RefreshView() {
    const int watched = TempDataManager::watchNoInterRewardADTimes;
    ccprog_Image->SetFill(static_cast<float>(watched) / maxWatchTimes);
    ccprogNum_Text->SetText(fmt::format("({}/{})", watched, maxWatchTimes));
    const double seconds = GameHelper::GetTimeSpanSecond(TempDataManager::noInterEndTime, Engine::Get().wallClock());
    leftTime = TempDataManager::IsNoInterAD() ? TruncateToInt(seconds) : 0;
    ShowLeftTime();
}

void NoInterADPanel::ShowLeftTime() {
    ccLeftTime_Text->SetText(fmt::format("{}:\n<color=#FFEE0B>{}</color>", StringTemplate::Dic().at("@1048").text,
                                         GameHelper::FormatTimeMS(leftTime)));
}

void NoInterADPanel::OnWatchClick() {
    GameHelper::ShowRewardAD([seconds = addSecond] { OnWatched(seconds); }, "noInter");
}

void NoInterADPanel::OnWatched(int seconds) {
    const bool dayIsFree = ++TempDataManager::watchNoInterRewardADTimes >= maxWatchTimes;
    DateTime& endTime = TempDataManager::noInterEndTime;
    // Counts from the later of the old end and now: with 300 s left, 600 more give 900, while an
    // end already past gives 600 from now.
    if (!dayIsFree) endTime = std::max(endTime, Engine::Get().wallClock()).AddSeconds(seconds);
    TempDataManager::SaveNoAdData();

    if (!sOpen) return;
    if (dayIsFree) sOpen->DirectDestroy();
    sOpen->RefreshView();
}
