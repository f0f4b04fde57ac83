/*
 * Keeps the player's progress in static fields and mirrors it to the SaveStore. LoadData has to
 * run first; it fills the fields and replaces values that are out of range or name no known skin.
 * After that the game reads the fields, and changes to levels, counters, lists and equipped skins
 * are stored at once. Added gold, strength and experience stay in memory until their Save methods
 * are called. Lists and dictionaries are stored as JSON under one key each and rewritten whole at
 * a change.
 */
#include "game/record/RecordUtil.h"

#include "engine/Engine.h"
#include "engine/platform/SaveStore.h"
#include "framework/config/Tables.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/Serialization.h"
#include "game/GameHelper.h"
#include "game/record/GameSetting.h"
#include "game/record/Saved.h"
#include "screens/home/TopPanel.h"

// A member that is missing keeps its first value.
static void from_json(const nlohmann::ordered_json& json, CompetitionData& data) {
    data.configId = json.value("configId", data.configId);
    data.leftCDTime = json.value("leftCDTime", data.leftCDTime);
    data.isCompleted = json.value("isCompleted", data.isCompleted);
}

// The JSON library finds this pair by argument-dependent lookup, so both stand in the namespace of
// CompetitionData. Inside the unnamed namespace below they would not be found.
static void to_json(nlohmann::ordered_json& json, const CompetitionData& data) {
    json = {{"configId", data.configId}, {"leftCDTime", data.leftCDTime}, {"isCompleted", data.isCompleted}};
}

namespace {

using IdList = RecordUtil::IdList;

constexpr const char* kFirstSkinId = "1001";
// The victory screen makes a cell for each win of the track, however many the save asks for.
constexpr int kLongestGiftTrack = 20;
constexpr float kCountUpDelay = 0.7f, kCountUpDuration = 1;

SaveStore& Store() {
    return Engine::Get().store();
}

// Nothing for an entry that is absent, empty or damaged.
template <class Form>
std::optional<Form> LoadJson(const std::string& key) {
    const std::string text = Store().GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return Form::FromJson(text);
    } catch (const std::exception&) {
        // Has to happen before the caller falls back, since StoredList::Load may then write a
        // first-run list under the same key.
        Saved::SetAside(key);
        return std::nullopt;
    }
}

// Ties a save key to one of RecordUtil's lists. The list is held by reference, so the methods can
// be const and still change it.
struct StoredList {
    const char* key;
    IdList& ids;

    void Load(IdList firstRun = {}) const {
        const auto stored = LoadJson<Serialization<std::string>>(key);
        ids = stored ? stored->ToList() : std::move(firstRun);
        // A readable list is taken as it is, even an empty one. Only a missing or damaged entry
        // gets the first-run ids, and these are written back at once.
        if (!stored && !ids.empty()) Save();
    }
    void Save() const { Store().SetString(key, Serialization<std::string>(ids).ToJson()); }
    void Add(const std::string& id) const {
        // A duplicate changes nothing and costs no write.
        if (RecordUtil::Contains(ids, id)) return;
        ids.push_back(id);
        Save();
    }
    // An id that no row has would wait for ever.
    template <class SkinTable>
    void DropUnknown() const {
        if (std::erase_if(ids, [](const std::string& id) { return !SkinTable::Dic().contains(id); }) > 0) Save();
    }
};

const StoredList kOwnBodies{"ownPlayerSkinIds", RecordUtil::ownPlayerSkinIds};
const StoredList kOwnHeads{"ownHeadSkinIds", RecordUtil::ownHeadSkinIds};
const StoredList kOwnRackets{"ownRacketSkinIds", RecordUtil::ownRacketSkinIds};
const StoredList kWonHeads{"unlockedHeadSkinIds", RecordUtil::unlockedHeadSkinIds};
const StoredList kHeadsToShow{"shopAnimUnlockHeadSkinIds", RecordUtil::shopAnimUnlockHeadSkinIds};
const StoredList kHeadsShown{"shopFinishUnlockHeadSkinIds", RecordUtil::shopFinishUnlockHeadSkinIds};

template <class Value>
void LoadDictionary(const char* key, OrderedMap<std::string, Value>& dictionary) {
    const auto stored = LoadJson<Serialization<std::string, Value>>(key);
    dictionary = stored ? stored->ToDictionary() : OrderedMap<std::string, Value>();
}

template <class Value>
void SaveDictionary(const char* key, const OrderedMap<std::string, Value>& dictionary) {
    Store().SetString(key, Serialization<std::string, Value>(dictionary).ToJson());
}

// A record under the key of a tournament that names no tournament cannot be seeded. The list makes a new one in its
// place. A record under a key that no tournament has is never shown, and stays as it is.
void LoadCompetitions() {
    constexpr const char* kKey = "competitionDataDict";
    auto& records = RecordUtil::competitionDataDict;
    LoadDictionary(kKey, records);
    // The ids are collected first, because erasing from the dictionary inside the loop would
    // disturb the iteration.
    std::vector<std::string> damaged;
    for (const auto& [id, data] : records) {
        if (CompetitionTemplate::Dic().contains(id) && !CompetitionTemplate::Dic().contains(data.configId)) {
            damaged.push_back(id);
        }
    }
    if (!damaged.empty()) {
        Saved::SetAside(kKey);
        for (const std::string& id : damaged) records.erase(id);
        if (!records.empty()) SaveDictionary(kKey, records);
    }
    for (auto& [id, data] : records) {
        // Records under a key that no tournament has were kept above and may name an unknown
        // tournament, so they are passed over here.
        if (CompetitionTemplate::Dic().contains(data.configId)) data.Reset(false);
    }
}

// A negative number in the save, such as -5, becomes 0.
int LoadCount(const char* key) {
    return std::max(0, Store().GetInt(key));
}

// Levels start at 1, so a stored 0 or a negative number becomes 1.
int LoadLevel(const char* key) {
    return std::max(1, Store().GetInt(key));
}

// Zero counts as missing: a stored 0 with a firstRun of 50 gives 50.
int LoadEnemyStatistic(const char* key, int firstRun) {
    const int stored = Store().GetInt(key);
    return stored > 0 ? stored : firstRun;
}

// An equipped skin whose row has left the table is replaced by firstRun, which is not itself
// checked against the table.
template <class SkinTable>
std::string LoadEquipped(const char* key, const char* firstRun) {
    const std::string id = Store().GetString(key);
    return SkinTable::Dic().contains(id) ? id : firstRun;
}

template <class SkinTable>
void UnlockAll(const StoredList& owned) {
    for (const SkinTable& skin : SkinTable::Dic()) owned.Add(skin.key);
}

void SetAndStore(const char* key, int& field, int value) {
    Store().SetInt(key, field = value);
}

// The sum stops at the limit of int instead of wrapping round to a negative count.
void AddAndStore(const char* key, int& field, int amount) {
    SetAndStore(key, field, SaturatingAdd(field, amount));
}

// Joins a balance to its save key and to the TopPanel method that displays it. Add changes the
// memory and the display but not the save; Spend does all three.
struct Currency {
    const char* key;
    int& balance;
    void (TopPanel::*refresh)(bool, float, float);

    void Save() const { Store().SetInt(key, balance); }
    void Add(int amount) const {
        // The balance never drops below zero: 30 with an amount of -50 gives 0.
        balance = std::max(0, SaturatingAdd(balance, amount));
        // A reward can still be granted while the game shuts down, when the bar is gone.
        if (TopPanel::Instance) (*TopPanel::Instance.*refresh)(true, kCountUpDelay, kCountUpDuration);
    }
    bool Spend(int cost) const {
        // A refused purchase leaves the balance and the save untouched. Spending the whole balance
        // is allowed, so 200 of 200 leaves 0.
        if (cost > balance) return false;
        // Negated as a double, because the lowest int, -2147483648, has no positive counterpart in
        // an int.
        Add(TruncateToInt(-static_cast<double>(cost)));
        Save();
        return true;
    }
};

const Currency kGold{"gold", RecordUtil::gold, &TopPanel::RefreshGold};
const Currency kStrength{"strength", RecordUtil::strength, &TopPanel::RefreshStrength};

int ExpNeeded() {
    return GameHelper::PlayerGrowth("exp", RecordUtil::playerLevel);
}

}  // namespace

// Needs the engine's store, the config tables and GameSetting to be available, as it reads all
// three.
void RecordUtil::LoadData() {
    s_start_game_time = s_start_play_time = Engine::Get().wallClock();

    gold = LoadCount(kGold.key);
    strength = LoadCount(kStrength.key);
    guideStatus = static_cast<GuideStatus>(LoadCount("guideStatus"));
    playerExp = LoadCount("playerExp");
    playerLevel = LoadLevel("playerLevel");
    hpLevel = LoadLevel("hpLevel");
    goodHitLevel = LoadLevel("goodHitLevel");
    criHitLevel = LoadLevel("criHitLevel");

    // The fallback statistics come from row 1, even when the save holds a higher enemyLevel.
    const EnemyPropertyTemplate& firstEnemy = GameHelper::GetEnemyPropertyTem(1);
    enemyLevel = LoadLevel("enemyLevel");
    enemyHp = LoadEnemyStatistic("enemyHp", firstEnemy.hp);
    enemyAtk = LoadEnemyStatistic("enemyAtk", firstEnemy.atk);
    enemyCri = LoadEnemyStatistic("enemyCri", firstEnemy.cri);
    continuesMatchWinTimes = LoadCount("continuesMatchWinTimes");

    curPlayerSkinId = LoadEquipped<PlayerSkinTemplate>("curPlayerSkinId", kFirstSkinId);
    curHeadSkinId = LoadEquipped<HeadSkinTemplate>("curHeadSkinId", "");
    curRacketSkinId = LoadEquipped<RacketSkinTemplate>("curRacketSkinId", kFirstSkinId);
    curBodySkinIndex = Store().GetInt("curBodySkinIndex");

    // The same ids start in the won list and in the shown list, so the first heads count as
    // already presented and get no unlock animation.
    const IdList firstHeads{"", "1001", "1002"};
    kOwnBodies.Load({kFirstSkinId});
    kOwnHeads.Load();
    kOwnRackets.Load({kFirstSkinId});
    kWonHeads.Load(firstHeads);
    kHeadsToShow.Load();
    kHeadsToShow.DropUnknown<HeadSkinTemplate>();
    kHeadsShown.Load(firstHeads);

    LoadCompetitions();
    LoadDictionary("racketPartsDict", racketPartsDict);

    playRoundWinTimes = LoadCount("playRoundWinTimes");
    // A stored 25 becomes 20, which bounds the number of cells that the victory screen makes.
    resultRewardRoundTimes = std::min(LoadCount("resultRewardRoundTimes"), kLongestGiftTrack);

    // Comes after the lists are loaded, since Load replaces their contents. Add stores each id, so
    // the skins stay owned after the switch is turned off again.
    if (GameSetting::Instance().unlockAllRacket) UnlockAll<RacketSkinTemplate>(kOwnRackets);
    if (GameSetting::Instance().unlockAllHead) UnlockAll<HeadSkinTemplate>(kOwnHeads);
}

bool RecordUtil::Contains(const IdList& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

// Does not check that the skin exists or is owned. An unknown id is replaced only at the next
// start, by LoadEquipped; the racket and head setters work the same way.
void RecordUtil::SetCurPlayerSkin(const std::string& skinId) {
    Store().SetString("curPlayerSkinId", curPlayerSkinId = skinId);
}

void RecordUtil::SetCurRacketSkin(const std::string& skinId) {
    Store().SetString("curRacketSkinId", curRacketSkinId = skinId);
}

void RecordUtil::SetCurHeadSkin(const std::string& skinId) {
    Store().SetString("curHeadSkinId", curHeadSkinId = skinId);
}

void RecordUtil::GetNewPlayerSkin(const std::string& skinId) {
    kOwnBodies.Add(skinId);
}

void RecordUtil::GetNewHeadSkin(const std::string& skinId) {
    kOwnHeads.Add(skinId);
}

void RecordUtil::GetNewRacketSkin(const std::string& skinId) {
    kOwnRackets.Add(skinId);
}

// A won head passes through three lists. GameWin puts it in the won list here and in the waiting
// list through ShopAnimHeadSkinUnlock, and RemoveShopAnimHeadSkin moves it from waiting to shown.
// Owning it is separate and goes through GetNewHeadSkin.
void RecordUtil::UnlockNewHeadSkin(const std::string& skinId) {
    kWonHeads.Add(skinId);
}

void RecordUtil::ShopAnimHeadSkinUnlock(const std::string& skinId) {
    kHeadsToShow.Add(skinId);
}

// The id is taken by value on purpose: a caller may pass an element of the very list that is
// erased from, and a reference to it would not survive until the Add below.
void RecordUtil::RemoveShopAnimHeadSkin(std::string skinId) {
    // An id that is not waiting is ignored, so it cannot reach the shown list this way.
    if (std::erase(shopAnimUnlockHeadSkinIds, skinId) == 0) return;
    kHeadsToShow.Save();
    kHeadsShown.Add(skinId);
}

void RecordUtil::AddRacketPartNum(const std::string& racketId) {
    racketPartsDict[racketId] = SaturatingAdd(GetRacketPartNum(racketId), 1);
    SaveDictionary("racketPartsDict", racketPartsDict);
}

// Looks the id up without the [] operator, so that asking about a racket adds no entry of 0 to the
// saved dictionary.
int RecordUtil::GetRacketPartNum(const std::string& racketId) {
    return racketPartsDict.contains(racketId) ? racketPartsDict.at(racketId) : 0;
}

// Gives at most one level for each call and keeps the surplus. With 90 points, 30 more and a need
// of 100, the level rises and 20 remain. Nothing is stored until SaveExpAndLevel.
bool RecordUtil::AddExp(int exp) {
    if (exp < 1) return false;
    // Read before the level rises, as the cost belongs to the level being left.
    const int need = ExpNeeded();
    playerExp = SaturatingAdd(playerExp, exp);
    if (playerExp < need) return false;
    playerExp -= need;
    playerLevel = SaturatingAdd(playerLevel, 1);
    SampleSound2D::PlayEffect("LvUp");
    return true;
}

// The same comparison as in AddExp, without changing anything. It does not turn away an exp below
// 1, so 0 can give true while a large surplus remains.
bool RecordUtil::CheckExpCanLevelUp(int exp) {
    return SaturatingAdd(exp, playerExp) >= ExpNeeded();
}

// A fraction and not a percentage: 50 of 200 gives 0.25. It can pass 1 while the surplus of a
// large reward is still waiting for the next AddExp.
float RecordUtil::GetExpPercent() {
    return static_cast<float>(playerExp) / static_cast<float>(ExpNeeded());
}

void RecordUtil::SaveExpAndLevel() {
    Store().SetInt("playerLevel", playerLevel);
    Store().SetInt("playerExp", playerExp);
}

void RecordUtil::SaveGuideStatus() {
    Store().SetInt("guideStatus", static_cast<int>(guideStatus));
}

bool RecordUtil::CostGold(int cost) {
    return kGold.Spend(cost);
}

// Not stored until SaveGold or a successful CostGold, which both write the whole balance.
// AddStrength follows the same rule.
void RecordUtil::AddGold(int get) {
    kGold.Add(get);
}

void RecordUtil::SaveGold() {
    kGold.Save();
}

bool RecordUtil::CostStrength(int cost) {
    return kStrength.Spend(cost);
}

void RecordUtil::AddStrength(int get) {
    kStrength.Add(get);
}

void RecordUtil::SaveStrength() {
    kStrength.Save();
}

void RecordUtil::AddHpLevel(int addNum) {
    AddAndStore("hpLevel", hpLevel, addNum);
}

void RecordUtil::AddGoodHitLevel(int addNum) {
    AddAndStore("goodHitLevel", goodHitLevel, addNum);
}

void RecordUtil::AddCriHitLevel(int addNum) {
    AddAndStore("criHitLevel", criHitLevel, addNum);
}

void RecordUtil::AddContinueMatchWinTimes() {
    AddAndStore("continuesMatchWinTimes", continuesMatchWinTimes, 1);
}

void RecordUtil::ResetContinuesMatchWinTimes() {
    SetAndStore("continuesMatchWinTimes", continuesMatchWinTimes, 0);
}

void RecordUtil::AddPlayWinRoundTimes() {
    AddAndStore("playRoundWinTimes", playRoundWinTimes, 1);
}

void RecordUtil::ResetPlayWinRoundTimes() {
    SetAndStore("playRoundWinTimes", playRoundWinTimes, 0);
}

void RecordUtil::SetResultRewardRoundTimes(int times) {
    SetAndStore("resultRewardRoundTimes", resultRewardRoundTimes, times);
}

// The sign-in number has no field of its own and is read from the store at each call.
int RecordUtil::GetSignNum() {
    return LoadCount("signNum");
}

void RecordUtil::SetSignNum(int num) {
    Store().SetInt("signNum", num);
}

std::string RecordUtil::GetSignData() {
    return Saved::GetDate("signData").ToString();
}

void RecordUtil::SetSignData(DateTime data) {
    Saved::SetDate("signData", data);
}

// The record is taken by value because a new one is changed by Reset before it is kept; one that
// replaces an existing record goes in as passed.
void RecordUtil::SetCompetitionData(const std::string& configId, CompetitionData data) {
    // Must be asked before the assignment below, which inserts the id.
    if (!competitionDataDict.contains(configId)) data.Reset(true);
    competitionDataDict[configId] = std::move(data);
    SaveDictionary("competitionDataDict", competitionDataDict);
}
