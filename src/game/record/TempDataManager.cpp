/*
 * Clears the state of a match and keeps the advert-free data, which belongs to a single day. The
 * store holds that day, the count of adverts and the end time. InitNoAdData takes over the last
 * two only if the stored day is the present one. IsNoInterAD looks at the fields alone, so
 * InitNoAdData has to run before it.
 */
#include "game/record/TempDataManager.h"

#include "engine/Engine.h"
#include "engine/platform/SaveStore.h"
#include "game/GameHelper.h"
#include "game/record/Saved.h"

namespace {

constexpr const char* kDayKey = "lastShowWatchNoInterTime";
constexpr const char* kCountKey = "watchNoInterRewardADTimes";
constexpr const char* kEndKey = "noInterEndTime";

}  // namespace

void TempDataManager::Reset() {
    playerPoints = enemyPoints = 0;
    playerPerfectTimes = playerGoodTimes = enemyPerfectTimes = enemyGoodTimes = 0;
    enemySkinId.clear();
    perfectItemShow = false;
    hasWatchResultRewardAD = false;
}

void TempDataManager::ResetHomeADStatus() {
    canLevelUpAtkByAD = canLevelUpHpByAD = canLevelUpCriByAD = true;
}

void TempDataManager::InitNoAdData() {
    const DateTime now = Engine::Get().wallClock();
    lastShowWatchNoInterTime = Saved::GetDate(kDayKey);
    if (GameHelper::IsOneDay(lastShowWatchNoInterTime, now)) {
        watchNoInterRewardADTimes = Engine::Get().store().GetInt(kCountKey);
        noInterEndTime = Saved::GetDate(kEndKey);
        return;
    }
    lastShowWatchNoInterTime = now;
    watchNoInterRewardADTimes = 0;
    // The minimum date-time is not later than the clock, so it grants no free time.
    noInterEndTime = DateTime();
    Saved::SetDate(kDayKey, now);
    SaveNoAdData();
}

void TempDataManager::SaveNoAdData() {
    Engine::Get().store().SetInt(kCountKey, watchNoInterRewardADTimes);
    Saved::SetDate(kEndKey, noInterEndTime);
}

bool TempDataManager::IsNoInterAD() {
    // Either condition is enough. With ten adverts watched, the count still holds after the end
    // time has passed, until InitNoAdData finds a new day.
    return noInterEndTime > Engine::Get().wallClock() || watchNoInterRewardADTimes >= kAdvertsForFreeDay;
}
