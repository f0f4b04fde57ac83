#include "screens/home/HomePanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "game/record/RecordUtil.h"
#include "game/startup/GameApplication.h"
#include "screens/home/HomeTest.h"

namespace {

using HomePanelTest = HomeTest;

TEST_F(HomePanelTest, TheDrawerHoldsThreeSwitchesThatAreStored) {
    const struct {
        std::string button, key;
        int storedWhileOff;
        std::string spriteWhileOn, spriteWhileOff;
    } switches[] = {
        {"HomePanel/shock", "is_vibrate_on", 0, "shockClose", "shockOpen"},
        {"HomePanel/voice", "IsBackgroundMute", 1, "voiceOpen", "voiceClose"},
        {"HomePanel/Sound", "IsSoundEffectMute", 1, "SoundOpen", "SoundClose"},
    };
    const auto tapGear = [&] {
        game().Tap("HomePanel/set_bg");
        game().StepSeconds(0.5);
    };

    InChild([&] {
        StartAtHome();
        EXPECT_FALSE(game().IsActive("HomePanel/shock"));
        tapGear();
        for (const auto& each : switches) {
            EXPECT_EQ(game().LookOf(each.button + "_ico").sprite, each.spriteWhileOn);
            game().Tap(each.button);
            EXPECT_EQ(game().LookOf(each.button + "_ico").sprite, each.spriteWhileOff);
            EXPECT_EQ(game().store().GetInt(each.key, -1), each.storedWhileOff);
        }
    });

    StartAtHome();
    tapGear();
    for (const auto& each : switches) {
        EXPECT_EQ(game().LookOf(each.button + "_ico").sprite, each.spriteWhileOff);
        game().Tap(each.button);
        EXPECT_EQ(game().LookOf(each.button + "_ico").sprite, each.spriteWhileOn);
    }
    tapGear();
    EXPECT_FALSE(game().IsActive("HomePanel/shock"));
}

TEST_F(HomePanelTest, StartsAMatchOnlyWithTouchOnAndTheTutorialDone) {
    StartAtHome();
    GameApplication::Instance()->enableScreenTouch = false;
    EXPECT_EQ(game().Tap("HomePanel/StartBtn"), "StartBtn");
    GameApplication::Instance()->enableScreenTouch = true;
    RecordUtil::guideStatus = GuideStatus::SkillGuideEnd;
    game().Tap("HomePanel/StartBtn");
    EXPECT_FALSE(game().Find("MatchPanel"));

    RecordUtil::guideStatus = GuideStatus::Finish;
    game().Tap("HomePanel/StartBtn");
    EXPECT_FALSE(game().Find("HomePanel"));
    EXPECT_TRUE(game().IsActive("MatchPanel"));
}

TEST_F(HomePanelTest, TheBadgeWaitsForAHeadThatHasStillToFlyThere) {
    StartAtHome();
    const auto badgeOnArrival = [&] {
        game().Get("HomePanel").Get<HomePanel>()->InitUI();
        return game().IsActive("HomePanel/skin_new");
    };
    EXPECT_FALSE(badgeOnArrival());
    RecordUtil::ShopAnimHeadSkinUnlock("1001");
    TempDataManager::hasNewHeadUnlock = true;
    EXPECT_FALSE(badgeOnArrival());
    TempDataManager::hasNewHeadUnlock = false;
    EXPECT_TRUE(badgeOnArrival());
}

TEST_F(HomePanelTest, MakesWayForTheSkinShopAndComesBackWithoutItsBadge) {
    StartAtHome();
    game().Get("HomePanel/skin_new").SetActive(true);
    game().Tap("HomePanel/skin");
    game().StepSeconds(1);
    EXPECT_FALSE(game().IsActive("HomePanel") || game().IsActive("TopPanel/exp"));

    game().Tap("SkinPanel/Return");
    EXPECT_EQ(game().LookOf("SkinPanel").state, "SkinPanel_out");
    EXPECT_EQ(game().LookOf("TopPanel").state, "TopPanel_in");
    EXPECT_TRUE(game().IsActive("HomePanel") && game().IsActive("TopPanel/exp"));
    EXPECT_FALSE(game().IsActive("HomePanel/skin_new"));
}

TEST_F(HomePanelTest, OffersAdvertFreeTimeUntilTheTenthAdvert) {
    StartAtHome();
    TempDataManager::watchNoInterRewardADTimes = 10;
    game().Tap("HomePanel/NoAds_but");
    EXPECT_EQ(game().Get("TipPanel").GetBelow<Text>()->text(), StringTemplate::Dic().at("@1081").text);
    EXPECT_FALSE(game().Find("NoInterADPanel"));

    TempDataManager::watchNoInterRewardADTimes = 9;
    game().Tap("HomePanel/NoAds_but");
    EXPECT_TRUE(game().IsActive("NoInterADPanel"));
}

TEST_F(HomePanelTest, HasALeaderboardButtonOnlyOffAndroid) {
    InChild([&] {
        StartAtHome();
        EXPECT_FALSE(game().IsActive("HomePanel/Ranking_but"));
    });
    options.platform = Platform::Desktop;
    StartAtHome();
    game().Tap("HomePanel/Ranking_but");
    EXPECT_EQ(game().host().CallsOf("ShowLeaderboard").size(), 1u);
}

}  // namespace
