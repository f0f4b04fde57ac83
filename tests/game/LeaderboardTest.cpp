/*
 * Checks which scores and achievements are reported, and to whom. On the default platform they go
 * to the host, whose calls are recorded, and on the desktop they go to a social account that a
 * test puts in its place. Both paths start from GameAchievement, which compares against values in
 * the store, so stored levels have to be set before the game starts.
 */
#include "engine/platform/Social.h"
#include "engine/scene/Resources.h"
#include "game/match/GameAchievement.h"
#include "harness/MatchTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LeaderboardTest : public MatchTest {
protected:
    static void Reach(int level) {
        RecordUtil::enemyLevel = level;
        GameAchievement::Instance()->SubmitMaxKillLevel();
    }
    static HostArguments Report(std::int64_t score, const char* key) {
        return {score, HostText(Resources::ReadXml("GameServices").Get(key))};
    }
};

// An account in memory that starts signed out and signs in on the first request. It answers each
// call at once, before returning, and keeps every report as a key and a number.
struct Account : Social {
    bool authenticated() const override { return signedIn; }
    // The assignment is also the argument, so the account is already signed in when the callback
    // runs.
    void Authenticate(Done done) override { done(signedIn = true); }
    void ReportScore(std::int64_t score, const std::string& board, Done done) override { Note(board, score, done); }
    void ReportProgress(const std::string& key, double percent, Done done) override {
        Note(key, RoundToInt(percent), done);
    }
    void Note(const std::string& key, std::int64_t value, const Done& done) {
        reports.push_back(key + " " + std::to_string(value));
        done(true);
    }

    bool signedIn = false;
    std::vector<std::string> reports;
};

TEST_F(LeaderboardTest, AWinReportsTheNextOpponentsLevelWhenThatIsTheHighestYet) {
    options.store["enemyLevel"] = options.store["maxKillEnemyLevel"] = 6;
    StartRally();
    match().GameWin();
    // The record starts at 6. Level 7 is reported once although it is reached twice, 5 lies below
    // the record, and 8 is a new one.
    for (int level : {7, 5, 8}) Reach(level);
    EXPECT_THAT(game().host().CallsOf("ReportScoreToLeaderboard"),
                ElementsAre(Report(7, "EnemyRating"), Report(8, "EnemyRating")));
    EXPECT_EQ(game().store().GetInt("maxKillEnemyLevel"), 8);
}

TEST_F(LeaderboardTest, AWinAtTheTablesLastOpponentReportsTheLevelThatItStores) {
    // The size of the table is read in a child, which hands it back as text, so that this test can
    // still set its options before its own start.
    const int rows = std::stoi(InChild([&] {
        StartEmpty();
        return std::to_string(EnemyPropertyTemplate::Dic().size());
    }));
    // The next opponent lies past the last row in the second case, where every lookup takes that row.
    ForSeeds(2, [&](int number) {
        // With 60 rows, the two cases beat levels 59 and 60, and the next levels are 60 and 61.
        const int beaten = rows - 2 + number, next = beaten + 1;
        SCOPED_TRACE("a win at level " + std::to_string(beaten));
        options.store["enemyLevel"] = beaten;
        options.set["settlePoint"] = "1";
        StartRally().AimAt(Aim::Perfect);
        TempDataManager::enemyUseHeadSkinId.clear();
        SetEnemyGrade(HitResult::Miss);
        ASSERT_EQ(human().FinishMatch(), Outcome::Won);

        // The space at the end keeps level 6 from matching a report of level 60.
        const std::string level = "enemyLevel=" + std::to_string(next) + " ";
        EXPECT_THAT(TakeReports(), testing::IsSupersetOf({testing::StartsWith("victory " + level),
                                                          testing::StartsWith("fb_mobile_level_achieved " + level)}));
        EXPECT_EQ(Stored("enemyLevel"), next);
        EXPECT_EQ(Stored("maxKillEnemyLevel"), next);
        EXPECT_THAT(game().host().CallsOf("ReportScoreToLeaderboard"), ElementsAre(Report(next, "EnemyRating")));
    });
}

TEST_F(LeaderboardTest, TheOtherReportsNeedTheHostsSupport) {
    options.store["playerLevel"] = 5;
    Start();
    // The pass without support must leave no call, so the single entries expected below come from
    // the second pass.
    for (bool supported : {false, true}) {
        game().host().boolAnswers["IsLeaderboardSupported"] = supported;
        GameAchievement::Instance()->SubmitPlayerLevel();
        GameAchievement::Instance()->SubmitFinishAchievement(20);
    }
    EXPECT_THAT(game().host().CallsOf("ReportScoreToLeaderboard"), ElementsAre(Report(5, "playerLevel")));
    EXPECT_THAT(game().host().CallsOf("ReportAchievement"), ElementsAre(Report(100, "Reach20")));
}

TEST_F(LeaderboardTest, ElsewhereReportsGoToTheAccountOnceItHasSignedIn) {
    const auto account = std::make_shared<Account>();
    options.platform = Platform::Desktop;
    // Puts the account in place while the game is being set up, before it can ask for one.
    options.adjust = [&](Outside& outside) { outside.social = account; };
    Start();
    Reach(2);
    game().Step();
    // Level 2 was reached before the sign-in had taken effect and is not reported; level 3 comes
    // after it and is.
    Reach(3);
    // The second submission is held back by the stored mark IsSubmit10, so the account sees the
    // achievement once.
    for (int i = 0; i < 2; ++i) GameAchievement::Instance()->SubmitFinishAchievement(10);

    EXPECT_THAT(account->reports, ElementsAre("EnemyRating 3", "Reach10 100"));
    EXPECT_EQ(game().store().GetInt("IsSubmit10"), 1);
    EXPECT_THAT(game().host().CallsOf("ReportScoreToLeaderboard"), IsEmpty());
}

}  // namespace
