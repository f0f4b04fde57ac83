#pragma once

#include <map>
#include <string>

#include "framework/util/Singleton.h"

// Reports the player's progress to the game-services account: through the host on Android, and through the engine's
// social interface elsewhere.
class GameAchievement final : public Singleton<GameAchievement> {
public:
    // The next opponent's level, when it is the highest yet.
    void SubmitMaxKillLevel();
    void SubmitPlayerLevel();
    void SubmitFinishAchievement(int stage);
    void CheckAchievement();

private:
    void OnWake() override;
    void OnStart() override;

    // The log's line is `subject`, a word for a failure, `valueName` and the score.
    void SubmitScore(const std::string& board, int score, const char* subject, const char* valueName);

    std::map<std::string, std::string> androidAchievementDict;  // the account's identifier for each key
};
