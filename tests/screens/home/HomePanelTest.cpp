/*
 * Checks the home screen's buttons by tapping them and looking at what is shown, stored or opened.
 * Where a setting has to outlive the game, a child process changes it and a second start reads it
 * back. Other tests write the record's state directly and then look at how the panel answers.
 */
#include "screens/home/HomePanel.h"

#include <string>

#include "game/record/RecordUtil.h"
#include "game/startup/GameApplication.h"
#include "harness/MatchTest.h"

namespace {

using HomePanelTest = MatchTest;

TEST_F(HomePanelTest, TheDrawerHoldsThreeSwitchesThatAreStored) {
    // The stored values differ in sense: vibration keeps whether it is on, so off is 0, while the
    // two sounds keep whether they are muted, so off is 1.
    const struct {
        std::string button, key;
        int storedWhileOff;
        std::string spriteWhileOn, spriteWhileOff;
    } switches[] = {
        {"HomePanel/shock", "is_vibrate_on", 0, "shockClose", "shockOpen"},
        {"HomePanel/voice", "IsBackgroundMute", 1, "voiceOpen", "voiceClose"},
        {"HomePanel/Sound", "IsSoundEffectMute", 1, "SoundOpen", "SoundClose"},
    };
    // One and the same button opens and closes the drawer; the half second lets it finish moving
    // before a switch is tapped.
    const auto tapGear = [&] {
        game().Tap("HomePanel/set_bg");
        game().StepSeconds(0.5);
    };

    InChild([&] {
        Start().StepSeconds(1);
        EXPECT_FALSE(game().IsActive("HomePanel/shock"));
        tapGear();
        for (const auto& each : switches) {
            EXPECT_EQ(game().LookOf(each.button + "_ico").sprite, each.spriteWhileOn);
            game().Tap(each.button);
            EXPECT_EQ(game().LookOf(each.button + "_ico").sprite, each.spriteWhileOff);
            // The fallback of -1 matches neither state, so a key that was not written fails the
            // check.
            EXPECT_EQ(game().store().GetInt(each.key, -1), each.storedWhileOff);
        }
    });

    Start().StepSeconds(1);
    tapGear();
    // The switches start out off here because the child stored them so; tapping each brings it
    // back on.
    for (const auto& each : switches) {
        EXPECT_EQ(game().LookOf(each.button + "_ico").sprite, each.spriteWhileOff);
        game().Tap(each.button);
        EXPECT_EQ(game().LookOf(each.button + "_ico").sprite, each.spriteWhileOn);
    }
    tapGear();
    EXPECT_FALSE(game().IsActive("HomePanel/shock"));
}

TEST_F(HomePanelTest, StartsAMatchOnlyWithTouchOnAndTheTutorialDone) {
    Start().StepSeconds(1);
    GameApplication::Instance()->enableScreenTouch = false;
    // The tap still reaches the button, so it is the button's handler that has to refuse.
    EXPECT_EQ(game().Tap("HomePanel/StartBtn"), "StartBtn");
    GameApplication::Instance()->enableScreenTouch = true;
    RecordUtil::guideStatus = GuideStatus::SkillGuideEnd;
    game().Tap("HomePanel/StartBtn");
    // Covers both refusals, the one for touch and the one for the tutorial.
    EXPECT_FALSE(game().Find("MatchPanel"));

    RecordUtil::guideStatus = GuideStatus::Finish;
    game().Tap("HomePanel/StartBtn");
    EXPECT_FALSE(game().Find("HomePanel"));
    EXPECT_TRUE(game().IsActive("MatchPanel"));
}

TEST_F(HomePanelTest, TheBadgeWaitsForAHeadThatHasStillToFlyThere) {
    Start().StepSeconds(1);
    const auto badgeOnArrival = [&] {
        // Fills the panel again, as on coming home, without playing a match for it.
        game().Get("HomePanel").Get<HomePanel>()->InitUI();
        return game().IsActive("HomePanel/skin_new");
    };
    EXPECT_FALSE(badgeOnArrival());
    RecordUtil::ShopAnimHeadSkinUnlock("1001");
    // The head is waiting for its unlock, but it has yet to fly to the button, and the badge must
    // not get there first.
    TempDataManager::hasNewHeadUnlock = true;
    EXPECT_FALSE(badgeOnArrival());
    TempDataManager::hasNewHeadUnlock = false;
    EXPECT_TRUE(badgeOnArrival());
}

TEST_F(HomePanelTest, MakesWayForTheSkinShopAndComesBackWithoutItsBadge) {
    Start().StepSeconds(1);
    // Forced on, so that finding it off later shows that the visit to the shop cleared it.
    game().Get("HomePanel/skin_new").SetActive(true);
    game().Tap("HomePanel/skin");
    game().StepSeconds(1);
    EXPECT_FALSE(game().IsActive("HomePanel") || game().IsActive("TopPanel/exp"));

    game().Tap("SkinPanel/Return");
    // Checked straight after the tap: the shop is still on its way out while the home screen is
    // already back.
    EXPECT_EQ(game().LookOf("SkinPanel").state, "SkinPanel_out");
    EXPECT_EQ(game().LookOf("TopPanel").state, "TopPanel_in");
    EXPECT_TRUE(game().IsActive("HomePanel") && game().IsActive("TopPanel/exp"));
    EXPECT_FALSE(game().IsActive("HomePanel/skin_new"));
}

TEST_F(HomePanelTest, OffersAdvertFreeTimeUntilTheTenthAdvert) {
    Start().StepSeconds(1);
    // The count is set directly, which reaches the limit without ten adverts. Ten is refused with
    // a tip, and nine still opens the offer.
    TempDataManager::watchNoInterRewardADTimes = 10;
    ExpectTip("HomePanel/NoAds_but", "@1081");
    EXPECT_FALSE(game().Find("NoInterADPanel"));

    TempDataManager::watchNoInterRewardADTimes = 9;
    game().Tap("HomePanel/NoAds_but");
    EXPECT_TRUE(game().IsActive("NoInterADPanel"));
}

TEST_F(HomePanelTest, HasALeaderboardButtonOnlyOffAndroid) {
    // The platform is left at the harness's default here and changed for the second start only.
    InChild([&] {
        Start().StepSeconds(1);
        EXPECT_FALSE(game().IsActive("HomePanel/Ranking_but"));
    });
    options.platform = Platform::Desktop;
    Start().StepSeconds(1);
    game().Tap("HomePanel/Ranking_but");
    EXPECT_EQ(game().host().CallsOf("ShowLeaderboard").size(), 1u);
}

}  // namespace
