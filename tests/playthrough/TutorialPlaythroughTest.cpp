/*
 * Plays the whole tutorial with players of different skill and checks that each gets to its end.
 * StartLearning yields a simulated learner whose aim or per-frame hook a test may replace, and
 * Finish then plays on to the last guide row and checks the saved status and the return home. The
 * last test spreads one save over several starts to see when the tutorial begins again.
 */
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/platform/SaveStore.h"
#include "framework/config/Tables.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "support/Workload.h"
#include "tutorial/GuideManager.h"
#include "tutorial/TutorialTest.h"

namespace {

using testing::SizeIs;

constexpr int kSeeds = Workload(25, 2);

class TutorialPlaythroughTest : public TutorialTest {
protected:
    void Finish() {
        ASSERT_TRUE(PlayTo("guideEnd"));
        EXPECT_EQ(TempDataManager::playerPoints + TempDataManager::enemyPoints, 2) << "one for each rally";
        game().StepSeconds(1.1);
        EXPECT_EQ(Stored("guideStatus"), 9);
        EXPECT_THAT(Panels("HomePanel"), SizeIs(1));
        EXPECT_THAT(Panels("SignInPanel"), SizeIs(1));
        for (const char* gone : {"GuideTalkPanel", "GuidePanel", "GamePanel", "Enemy", "Course01", "OperPanel"}) {
            EXPECT_FALSE(game().IsActive(gone)) << gone;
        }
    }
};

TEST_F(TutorialPlaythroughTest, AFlawlessPlayerIsThroughInUnderThreeMinutes) {
    constexpr double kReadingTime = 3;
    ForSeeds(kSeeds, [&](int) {
        StartLearning();
        Finish();
        const auto lines =
            std::ranges::count_if(GuideTemplate::Lis(), [](const GuideTemplate* row) { return !row->desc.empty(); });
        // Simulated play reads nothing, so three seconds are added per row with text. Twenty such
        // rows would leave two minutes for play.
        EXPECT_LT(Time::realNow() + kReadingTime * static_cast<double>(lines), 180);
    });
}

TEST_F(TutorialPlaythroughTest, GoodTapsAloneGetThrough) {
    ForSeeds(kSeeds, [&](int) {
        StartLearning().AimAt(Aim::Good);
        Finish();
    });
}

TEST_F(TutorialPlaythroughTest, FailingEveryOtherBallGetsThrough) {
    ForSeeds(kSeeds, [&](int seed) {
        // The turn starts at the seed, so runs enter the cycle at different places: seed 1 begins
        // with Perfect, then Never, Good and Miss.
        StartLearning().chooseAim = [turn = seed]() mutable {
            return std::array{Aim::Miss, Aim::Perfect, Aim::Never, Aim::Good}[turn++ % 4];
        };
        Finish();
    });
}

TEST_F(TutorialPlaythroughTest, TappingWildlyAllOverTheScreenGetsThrough) {
    ForSeeds(kSeeds, [&](int seed) {
        RandomSource random(seed);
        // The hook holds random by reference, which is sound because Finish returns before random
        // goes out of scope.
        StartLearning().eachFrame = [&] {
            if (random.Below(0, 8) == 0) TapAt({random.Between(0, 1080), random.Between(0, 1920)});
        };
        Finish();
    });
}

TEST_F(TutorialPlaythroughTest, ItBeginsAgainUntilItHasBeenFinishedOnce) {
    // Stops halfway. The next start has to begin at the first row all the same.
    InChild([&] {
        StartLearning();
        ASSERT_TRUE(PlayTo("startHpGuide"));
    });
    InChild([&] {
        StartLearning();
        EXPECT_EQ(GuideManager::Instance->currentRow(), GuideTemplate::Lis().front());
        EXPECT_EQ(RecordUtil::guideStatus, GuideStatus::NormalHit);
        Finish();
        learner().eachFrame = nullptr;
        learner().PlayMatch();
    });
    Start();
    EXPECT_TRUE(game().IsActive("HomePanel"));
    EXPECT_EQ(GuideManager::Instance->currentRow(), nullptr);
}

}  // namespace
