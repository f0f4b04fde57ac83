#include "screens/match/MatchEnding.h"

#include "framework/ui/PanelManager.h"
#include "game/match/GameManager.h"
#include "game/record/TempDataManager.h"
#include "harness/SimulatedPlayer.h"

void MatchEnding::Tune(HarnessOptions& options) {
    options.set["resultOneGoodStrength"] = "10";
    options.set["resultOnePerfectStrength"] = "100";
}

void MatchEnding::Begin(Harness& game) const {
    SimulatedPlayer(game).StartMatch();
    TempDataManager::playerGoodTimes = playerGood;
    TempDataManager::playerPerfectTimes = playerPerfect;
    TempDataManager::enemyGoodTimes = enemyGood;
    TempDataManager::enemyPerfectTimes = enemyPerfect;
    TempDataManager::enemyUseHeadSkinId = enemyHead;
}

void MatchEnding::Win(Harness& game) const {
    Begin(game);
    GameManager::Instance->GameWin();
    ASSERT_TRUE(game.StepUntil([] { return CountOpen("WinPanel") > 0; }));
}

void MatchEnding::Lose(Harness& game) const {
    Begin(game);
    GameManager::Instance->GameLose();
    ASSERT_TRUE(game.StepUntil([] { return CountOpen("LosePanel") + CountOpen("RebornPanel") > 0; }));
}

int CountOpen(const std::string& panel) {
    return static_cast<int>(std::ranges::count(PanelManager::MainCanvas()->children(), panel, &Node::name));
}

void ExpectHomeOnce() {
    EXPECT_EQ(CountOpen("HomePanel"), 1);
    EXPECT_EQ(CountOpen("WinPanel") + CountOpen("LosePanel") + CountOpen("GiftPanel"), 0);
    EXPECT_EQ(TempDataManager::finishGameTimes, 1);
}
