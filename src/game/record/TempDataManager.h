#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "game/GameTypes.h"

// What the running game remembers between screens. Only the advert-free data outlives the process.
class TempDataManager {
public:
    // This many adverts for advert-free time make the rest of the day advert-free.
    static constexpr int kAdvertsForFreeDay = 10;

    static inline UIType curUIType = UIType::Home;

    // The match
    static inline int playerPoints = 0, enemyPoints = 0;
    static inline int playerPerfectTimes = 0, playerGoodTimes = 0;
    static inline int enemyPerfectTimes = 0, enemyGoodTimes = 0;
    static inline bool perfectItemShow = false;  // the pickup has been taken
    static inline std::string enemySkinId;
    static inline std::string enemyUseHeadSkinId;  // empty for none

    // The home screen
    static inline bool hasNewHeadUnlock = false;
    static inline bool hasShowSignIn = false;
    static inline bool canLevelUpAtkByAD = true, canLevelUpHpByAD = true, canLevelUpCriByAD = true;

    // The pacing of interstitials
    static inline int finishGameTimes = 0;
    static inline DateTime lastShowInterADTime;
    static inline bool hasWatchResultRewardAD = false;

    // Advert-free time
    static inline int watchNoInterRewardADTimes = 0;
    static inline DateTime lastShowWatchNoInterTime;  // the day to which that count belongs
    static inline DateTime noInterEndTime;

    // For a new match or a revive. The opponent's head stays.
    static void Reset();
    static void ResetHomeADStatus();

    // Restores the advert-free data, or begins it afresh on a new day.
    static void InitNoAdData();
    // Stores the count and the end time.
    static void SaveNoAdData();
    static bool IsNoInterAD();
};
