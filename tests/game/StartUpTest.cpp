/*
 * Checks what surrounds a match: the setup done by the first call of GameApplication::Instance(),
 * the back key, the reports of a trip to the background, slowed time, and a save that cannot be
 * written. Options are set before the game starts; after that a test steps frames and reads the
 * host's calls, the engine's settings, the reports or stderr.
 */
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scene.h"
#include "framework/config/Tables.h"
#include "game/startup/GameApplication.h"
#include "harness/MatchTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using StartUpTest = MatchTest;

TEST_F(StartUpTest, TheFirstAskingSetsUpTheEngineSignsInAndThenLoadsTheGame) {
    StartEmpty();
    // Logging and shadows are set to the opposite of what the setup should leave, so that its work
    // shows.
    Log::SetEnabled(true);
    Quality::shadows = Quality::Shadows::Off;
    const Ref<GameApplication> app = GameApplication::Instance();

    EXPECT_FALSE(Log::enabled());
    EXPECT_EQ(app->node().name(), "__vexaapplication__");
    EXPECT_EQ(Engine::Get().targetFrameRate, 60);
    EXPECT_EQ(Quality::shadows, Quality::Shadows::Hard);
    EXPECT_EQ(game().host().calls().back().method, "Login");
    EXPECT_FALSE(GameManager::Instance);

    game().Step(3);
    EXPECT_EQ(Scene::Get().name(), "GameScene");
    EXPECT_TRUE(game().IsActive("HomePanel"));
    EXPECT_EQ(GameApplication::Instance(), app);
    EXPECT_THAT(game().host().CallsOf("Login"), SizeIs(1));
}

TEST_F(StartUpTest, TheBackKeyQuitsOnAndroidOnly) {
    ForSeeds(2, [&](int number) {
        const bool onAndroid = number == 1;
        options.platform = onAndroid ? Platform::Android : Platform::Desktop;
        Start().PressBack();
        game().Step(2);
        EXPECT_THAT(game().host().CallsOf("QuitApp"), SizeIs(onAndroid ? 1 : 0));
    });
}

TEST_F(StartUpTest, EachTripToTheBackgroundReportsTheTimeBeforeIt) {
    options.store["enemyLevel"] = 4;
    const auto takeATrip = [&] {
        // Reports from before the trip are taken out first, so that only the trip's own are
        // returned.
        TakeReports();
        game().SetBackground(true);
        game().StepSeconds(100);
        game().SetBackground(false);
        return TakeReports();
    };
    StartAtHome();
    RecordUtil::OnLineGameTimes = 2;
    game().StepSeconds(3.5);
    EXPECT_THAT(takeATrip(), ElementsAre("background01 UIType=Home TotalGameTime=3 OnLineGameTimes=2"));
    game().StepSeconds(1.5);
    // Seconds are reported whole, 1.5 as 1. Neither the 100 s away nor the time already reported
    // is counted, and the earlier report has put OnLineGameTimes back to 0.
    EXPECT_THAT(takeATrip(), ElementsAre("background01 UIType=Home TotalGameTime=1 OnLineGameTimes=0"));

    human().StartMatch();
    EXPECT_THAT(takeATrip(), ElementsAre(StartsWith("background01 UIType=Game"), "background02 enemyLevel=4"));
    match().GameWin();
    EXPECT_THAT(takeATrip(), ElementsAre("background01 UIType=Win TotalGameTime=0 OnLineGameTimes=1"));
}

TEST_F(StartUpTest, BulletTimeRunsOnRealTimeAndOnlyOneAtATime) {
    Start();
    GameApplication& app = *GameApplication::Instance();
    std::vector<std::string> ended;
    app.BulletTime(0.5f, 0.5f, 0.25f, [&] { ended.push_back("first"); });
    // The first slow-down is still running, so this one is not started and its callback runs at
    // once.
    app.BulletTime(9, 9, [&] { ended.push_back("second"); });
    EXPECT_THAT(ended, ElementsAre("second"));
    game().StepSeconds(0.5);
    EXPECT_NEAR(Time::scale(), 0.25f, 0.01f);
    // The fixed step shrinks with the scale: 0.02 * 0.25 = 0.005.
    EXPECT_NEAR(Time::fixedStep(), 0.005f, 0.001f);
    game().StepSeconds(0.6);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_THAT(std::exchange(ended, {}), ElementsAre("second", "first"));

    app.BulletTime(0.5f, 0.5f, [&] { ended.push_back("stopped"); });
    game().StepSeconds(0.3);
    // Stopping restores the scale but drops the callback, which the empty list a second later
    // confirms.
    app.StopBulletTime();
    game().Step();
    EXPECT_EQ(Time::scale(), 1);
    game().StepSeconds(1);
    EXPECT_THAT(ended, IsEmpty());
}

// A folder whose parent is a file cannot be made, whoever runs the game.
TEST_F(StartUpTest, ASaveThatCannotBeWrittenIsToldOnceInTheGameAndNamedAtTheQuit) {
    WriteAndSync(folder / "file", "");
    options.dataFolder = folder / "file/data";
    options.store["gold"] = 5;
    Start().Step(2);
    EXPECT_EQ(game().TextOf("TipPanel/Text"), StringTemplate::Dic().at("@1088").text);
    ASSERT_TRUE(game().StepUntil([&] { return !game().Find("TipPanel"); }));
    // The store tries again every two seconds or so.
    EXPECT_FALSE(game().StepUntil([&] { return !!game().Find("TipPanel"); }, 10));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Engine::Get().Shutdown());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr("Quitting without saving the changes to"), HasSubstr("gold"),
                      HasSubstr("ownRacketSkinIds"), HasSubstr("Not a directory")));
}

}  // namespace
