/*
 * Sends the player's levels and finished stages to a game-services account. On Android the host
 * takes the reports, and each key is first turned into the account's own identifier through a
 * table that waking fills from an XML resource. Elsewhere the key is passed unchanged, and only if
 * the sign-in tried at start has succeeded. The save store remembers the highest opponent level
 * handed on and which stages were accepted, so that those are not sent again.
 */
#include "game/match/GameAchievement.h"

#include "engine/Engine.h"
#include "engine/platform/SaveStore.h"
#include "engine/platform/Social.h"
#include "engine/scene/Resources.h"
#include "game/record/RecordUtil.h"
#include "game/startup/GameApplication.h"

namespace {

constexpr const char* kMaxLevelKey = "maxKillEnemyLevel";
constexpr int kCompleted = 100;  // percent

bool OnAndroid() {
    return Engine::Get().outside().platform == Platform::Android;
}

Social& Account() {
    return *Engine::Get().outside().social;
}

}  // namespace

void GameAchievement::OnWake() {
    const Element identifiers = Resources::ReadXml("GameServices");
    // Keys such as "EnemyRating", "playerLevel" and "Reach3" must be attribute names here, because
    // the lookups use at(), which throws for a key that is absent.
    for (const auto& [key, identifier] : identifiers.attributes()) androidAchievementDict[key] = identifier;
}

void GameAchievement::OnStart() {
    if (!GameApplication::Instance()->leaderboardSupported()) return;
    Account().Authenticate(
        [](bool success) { Log::Info("{}", success ? "Success to authenticate" : "Failed to authenticate"); });
}

void GameAchievement::SubmitMaxKillLevel() {
    SaveStore& store = Engine::Get().store();
    // Only a new record goes on: with 7 stored, a level of 7 returns here, while 8 is stored and
    // submitted.
    if (store.GetInt(kMaxLevelKey) >= RecordUtil::enemyLevel) return;
    store.SetInt(kMaxLevelKey, RecordUtil::enemyLevel);
    SubmitScore("EnemyRating", RecordUtil::enemyLevel, "*** 最高敌人等级上传", "maxEnemyLevel");
}

void GameAchievement::SubmitPlayerLevel() {
    if (!GameApplication::Instance()->leaderboardSupported()) return;
    SubmitScore("playerLevel", RecordUtil::playerLevel, "*** 等级上传", "playerLevel");
}

void GameAchievement::SubmitScore(const std::string& board, int score, const char* subject, const char* valueName) {
    if (OnAndroid()) {
        GameApplication::Instance()->ReportScoreToLeaderboard(score, androidAchievementDict.at(board));
    } else if (Account().authenticated()) {
        // The callback copies the two pointers and not their text, so `subject` and `valueName`
        // must outlive the request. The callers pass string literals, which do.
        Account().ReportScore(score, board, [=](bool success) {
            Log::Info("{}{}  {}{}", subject, success ? "" : "失败", valueName, score);
        });
    } else {
        Log::Info("Failed to authenticate :score");
    }
}

void GameAchievement::SubmitFinishAchievement(int stage) {
    const std::string submittedKey = "IsSubmit" + std::to_string(stage);
    if (!GameApplication::Instance()->leaderboardSupported() || Engine::Get().store().GetInt(submittedKey) == 1) return;

    const std::string achievement = "Reach" + std::to_string(stage);
    if (OnAndroid()) {
        GameApplication::Instance()->ReportAchievement(kCompleted, androidAchievementDict.at(achievement));
    } else if (Account().authenticated()) {
        Account().ReportProgress(achievement, kCompleted, [=](bool success) {
            // Set only once the service has accepted the report, so a failed one is tried again at
            // the next call for this stage.
            if (success) Engine::Get().store().SetInt(submittedKey, 1);
            Log::Info("*** 成就进度上传  Reach{} : success = {}", stage, success);
        });
    } else {
        Log::Info("Failed to authenticate : finishStage{}", stage);
    }
}

void GameAchievement::CheckAchievement() {
    GameApplication::Instance()->leaderboardSupported();
}
