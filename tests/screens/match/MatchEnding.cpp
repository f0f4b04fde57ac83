/*
 * Brings a game to a decided match, so that tests can begin at the screens that follow. Begin
 * enters a match and overwrites the static tallies of both sides; the win or loss is declared
 * after that, so the result is worked out from the planted counts.
 */
#include "screens/match/MatchEnding.h"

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

void MatchEnding::DecideWin(Harness& game) const {
    Begin(game);
    GameManager::Instance->GameWin();
}

void MatchEnding::Win(Harness& game) const {
    DecideWin(game);
    ASSERT_TRUE(game.StepUntil([] { return !Panels("WinPanel").empty(); }));
}

void MatchEnding::Lose(Harness& game) const {
    Begin(game);
    GameManager::Instance->GameLose();
    // A loss can open the revive offer in place of the result, so either panel ends the wait.
    ASSERT_TRUE(game.StepUntil([] { return !Panels("LosePanel").empty() || !Panels("RebornPanel").empty(); }));
}

void ExpectHomeOnce() {
    EXPECT_THAT(Panels("HomePanel"), testing::SizeIs(1));
    for (const char* gone : {"WinPanel", "LosePanel", "GiftPanel"}) EXPECT_TRUE(Panels(gone).empty()) << gone;
    // A match that was ended twice would count here as 2, even with a single home screen.
    EXPECT_EQ(TempDataManager::finishGameTimes, 1);
}
