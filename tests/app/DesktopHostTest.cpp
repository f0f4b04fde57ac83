/*
 * Checks the cards that the desktop host lays over the game for adverts and notices. Time is
 * simulated: RunTenths drives the host in frames of a tenth of a second, so nothing really waits.
 * The fixture hands its own host to the engine and then adds the application object through which
 * the tests ask for cards.
 */
#include "app/DesktopHost.h"

#include "engine/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "framework/sdk/VexaApplicationImp.h"
#include "harness/GameTest.h"

namespace {

class DesktopHostTest : public GameTest {
protected:
    DesktopHostTest() {
        // Set before StartEmpty, so that the engine starts with the very host that RunTenths
        // drives.
        options.adjust = [&](Outside& outside) { outside.host = _host; };
        StartEmpty();
        Registry::Add<VexaApplicationImp>();
        app = Scene::Get().Create("App").Add<VexaApplicationImp>();
    }

    void RunTenths(int count) {
        for (int i = 0; i < count; ++i) _host->RunFrame(Engine::Get(), 0.1f, false);
    }

    Ref<VexaApplication> app;

private:
    const std::shared_ptr<DesktopHost> _host = std::make_shared<DesktopHost>();
};

TEST_F(DesktopHostTest, ARewardedAdvertCoversTheGameForTwoSecondsAndThenPays) {
    Node& below = Template::Parse(R"(<Node><Canvas/><Image/><Button/></Node>)", "Below")->Instantiate();
    // The button lies under the card, and a click that reaches it fails the test.
    below.Get<Button>()->onClick = [] { ADD_FAILURE() << "a tap went through the card"; };
    std::vector<std::string> heard;
    app->onDidShowAd += [&] { heard.push_back("shown"); };

    ASSERT_TRUE(app->IsIncentivizedAdAvailable());
    app->ShowIncentivizedAd([&](bool watched) { heard.push_back(watched ? "paid" : "unpaid"); });
    // 1.9 seconds, just short of the two; the three tenths further down bring it to 2.2.
    RunTenths(19);
    game().Down({540, 960});
    game().Up({540, 960});
    EXPECT_TRUE(Engine::Get().inBackground());
    EXPECT_TRUE(game().IsActive("HostCard/Advert"));
    EXPECT_THAT(heard, testing::ElementsAre("shown"));

    RunTenths(3);
    EXPECT_FALSE(Engine::Get().inBackground());
    EXPECT_FALSE(game().Find("HostCard"));
    EXPECT_THAT(heard, testing::ElementsAre("shown", "paid"));
}

TEST_F(DesktopHostTest, SaysThatThereIsNoLeaderboardAndThenShowsWhatWasAskedNext) {
    bool ended = false;
    EXPECT_FALSE(app->ShowLeaderboard());
    app->ShowInterstitialAd([&] { ended = true; });
    RunTenths(1);
    EXPECT_EQ(game().TextOf("HostCard/NoLeaderboard/Title"), "No leaderboard");
    EXPECT_TRUE(game().IsActive("HostCard/NoLeaderboard"));
    // By 2.6 seconds the notice has given way to the advert that was asked for while it was up.
    RunTenths(25);
    EXPECT_TRUE(game().IsActive("HostCard/Advert"));
    RunTenths(20);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(app->HasGettedADRewards());
}

}  // namespace
