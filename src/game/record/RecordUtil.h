#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/util/OrderedMap.h"
#include "game/GameTypes.h"
#include "tournament/CompetitionData.h"

// The player's saved state. The fields are read directly and changed through the operations, which store them under
// their own names at once, except where a `Save` operation is there to do it.
class RecordUtil {
public:
    using IdList = std::vector<std::string>;

    // Not stored
    static inline DateTime s_start_game_time;  // since when the game has been in the foreground
    static inline DateTime s_start_play_time;  // when the match began
    static inline int OnLineGameTimes = 0;     // matches decided in this time in the foreground

    static inline int gold = 0, strength = 0;
    // The tutorial moves it on directly; only its end is stored.
    static inline GuideStatus guideStatus = GuideStatus::NormalHit;
    static inline int playerExp = 0, playerLevel = 1;
    static inline int hpLevel = 1, goodHitLevel = 1, criHitLevel = 1;

    // The next opponent
    static inline int enemyLevel = 0, enemyHp = 0, enemyAtk = 0, enemyCri = 0;
    static inline int continuesMatchWinTimes = 0;

    // Skins, by their tables' keys. An empty head id is no head.
    static inline std::string curPlayerSkinId, curHeadSkinId, curRacketSkinId;
    static inline int curBodySkinIndex = 0;  // the cloth that opponents avoid
    static inline IdList ownPlayerSkinIds, ownHeadSkinIds, ownRacketSkinIds;
    static inline IdList unlockedHeadSkinIds;          // won from opponents, so that the shop may offer them
    static inline IdList shopFinishUnlockHeadSkinIds;  // the shop has shown their unlocking
    static inline IdList shopAnimUnlockHeadSkinIds;    // the shop has still to show it
    static inline OrderedMap<std::string, int> racketPartsDict;

    static inline OrderedMap<std::string, CompetitionData> competitionDataDict;

    // The gift track: the wins that fill it, and those on it
    static inline int resultRewardRoundTimes = 0, playRoundWinTimes = 0;

    static void LoadData();

    static bool Contains(const IdList& list, const std::string& id);
    static void SetCurPlayerSkin(const std::string& skinId);
    static void SetCurRacketSkin(const std::string& skinId);
    static void SetCurHeadSkin(const std::string& skinId);
    static void GetNewPlayerSkin(const std::string& skinId);
    static void GetNewHeadSkin(const std::string& skinId);
    static void GetNewRacketSkin(const std::string& skinId);
    static void UnlockNewHeadSkin(const std::string& skinId);
    static void ShopAnimHeadSkinUnlock(const std::string& skinId);
    // Moves a pending head to those whose unlocking has been shown.
    static void RemoveShopAnimHeadSkin(std::string skinId);
    static void AddRacketPartNum(const std::string& racketId);
    static int GetRacketPartNum(const std::string& racketId);

    // Gains at most one level, and says whether it did.
    static bool AddExp(int exp);
    static bool CheckExpCanLevelUp(int exp);
    static float GetExpPercent();
    static void SaveExpAndLevel();

    static void SaveGuideStatus();
    static bool IsGuideCompleted() { return guideStatus > GuideStatus::SkillGuideEnd; }

    // All four refresh the top bar. A cost above the balance is refused.
    static bool CostGold(int cost);
    static void AddGold(int get);
    static void SaveGold();
    static bool CostStrength(int cost);
    static void AddStrength(int get);
    static void SaveStrength();

    static void AddHpLevel(int addNum);
    static void AddGoodHitLevel(int addNum);
    static void AddCriHitLevel(int addNum);

    // Draws the next opponent from the win streak.
    static void CaculateEnemyProperty();
    static void ChangeEnemyLevel(int level);
    static float GetPropertyFloatRatio(PropertyFloatType type);
    static void CaculateSingleEnemyProperty(PropertyType type, float floatRatio);
    static int GetEnemyPower();
    // Also lowers a level beyond the table to its last row, without storing it.
    static int GetEnemyExp();
    static void AddContinueMatchWinTimes();
    static void ResetContinuesMatchWinTimes();

    static void AddPlayWinRoundTimes();
    static void ResetPlayWinRoundTimes();
    static void SetResultRewardRoundTimes(int times);

    static int GetSignNum();
    static void SetSignNum(int num);
    // Always a text that parses.
    static std::string GetSignData();
    static void SetSignData(DateTime data);

    // A record that is new is seeded first.
    static void SetCompetitionData(const std::string& configId, CompetitionData data);
};
