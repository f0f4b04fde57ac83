/*
 * Checks the time without interstitials that rewarded adverts buy, and when interstitials appear
 * at all. AdvertFreeTest opens the offer, watches adverts and reads the countdown off the screen;
 * InterstitialTest builds on it, plays short matches and moves the wall clock to give them any
 * length. The offer is finally entered into the shared rewarded advert tests through kFreeTime,
 * for which OpenOffer is the way in.
 */
#include "engine/Engine.h"
#include "playthrough/RewardedAdvertTest.h"

namespace {

void OpenOffer(Harness& game) {
    game.StepSeconds(1);
    game.Tap("NoAds_but");
    game.StepSeconds(0.5);
}

class AdvertFreeTest : public MatchTest {
protected:
    AdvertFreeTest() {
        options.set["NoInterADPerTime"] = "300";
        options.fps = 30;
    }

    void Watch() {
        game().Tap("NoInterADPanel/Watch");
        game().Step(4);
    }
    // As the offer shows them.
    int SecondsLeft() const {
        const std::string text = game().TextOf("LeftTime");
        EXPECT_THAT(text, testing::MatchesRegex(".*:\n<color=#FFEE0B>[0-9]{2}:[0-9]{2}</color>"));
        // Skips to the end of the opening colour tag, leaving "04:55</color>". Each stoi stops at
        // the first character that is no digit, so this reads 4 * 60 + 55 = 295.
        const std::string time = text.substr(text.find('>') + 1);
        return std::stoi(time) * 60 + std::stoi(time.substr(3));
    }
};

TEST_F(AdvertFreeTest, TimeStacksCountsDownAndBeginsAnewOnceItHasRunOut) {
    OpenOffer(Start());
    EXPECT_EQ(SecondsLeft(), 0);
    Watch();
    EXPECT_NEAR(SecondsLeft(), 300, 1);
    game().StepSeconds(5);
    EXPECT_NEAR(SecondsLeft(), 295, 1);
    Watch();
    // 295 s were left and 300 are added, less the few frames that Watch steps.
    EXPECT_NEAR(SecondsLeft(), 594, 1);

    // Moves past the end of the remaining time. The next advert then counts from now; added to the
    // old end it would still leave less than nothing.
    game().MoveClock(1000);
    Watch();
    EXPECT_NEAR(SecondsLeft(), 300, 1);
    EXPECT_EQ(game().TextOf("progNum"), "(3/10)");
    EXPECT_FLOAT_EQ(FillOf("NoInterADPanel/prog"), 0.3f);
}

TEST_F(AdvertFreeTest, TenAdvertsFreeThatDayAndNoOther) {
    InChild([&] {
        OpenOffer(Start());
        for (int watched = 0; watched < 9; ++watched) Watch();
        const std::string endTime = game().store().GetString("noInterEndTime");
        Watch();
        EXPECT_FALSE(game().Find("NoInterADPanel"));
        // The tenth advert does not move the end time. It frees the day by the count alone, and
        // the offer closes.
        EXPECT_EQ(game().store().GetString("noInterEndTime"), endTime);
    });
    // Nine adverts of 300 s last 45 minutes, so after six hours the freedom can no longer come
    // from stacked time.
    options.now = options.now.AddHours(6);
    InChild([&] {
        Start().StepSeconds(1);
        EXPECT_TRUE(TempDataManager::IsNoInterAD());
        ExpectTip("NoAds_but", "@1081");
        EXPECT_FALSE(game().Find("NoInterADPanel"));
    });
    options.now = options.now.AddDays(1);
    options.store["signData"] = options.now.ToString();
    OpenOffer(Start());
    EXPECT_FALSE(TempDataManager::IsNoInterAD());
    EXPECT_EQ(game().TextOf("progNum"), "(0/10)");
}

class InterstitialTest : public AdvertFreeTest {
protected:
    InterstitialTest() {
        options.set["settlePoint"] = "1";
        options.store["goodHitLevel"] = options.store["criHitLevel"] = 200;
    }

    // Plays a match, which the wall clock takes to last that long, and says whether an interstitial followed it.
    bool InterstitialAfterMatchOf(double seconds) {
        constexpr double kHomecoming = 5;
        const DateTime start = Engine::Get().wallClock();
        // Without this an interstitial of an earlier match would be counted for this one.
        game().host().ForgetCalls();
        SimulatedPlayer player(game());
        player.StartMatch();
        player.FinishMatch();
        // Sets the clock to the start plus the wanted length, whatever the simulated match took:
        // after 14 s of play, a match of 60 s moves it on by 46 and one of 10 s moves it back by
        // 4.
        game().MoveClock((start.AddSeconds(seconds) - Engine::Get().wallClock()).totalSeconds());
        player.GoHome();
        game().StepSeconds(kHomecoming);
        const bool shown = !game().host().CallsOf("ShowInterstitialAdForTag").empty();
        EXPECT_EQ(game().IsActive("NoInterADTipPanel"), shown);
        return shown;
    }
};

TEST_F(InterstitialTest, TheyBeginWithTheSecondMatchAndKeepTheirDistance) {
    Start();
    EXPECT_FALSE(InterstitialAfterMatchOf(60));
    ASSERT_TRUE(InterstitialAfterMatchOf(10));

    game().Tap("NoInterADTipPanel/return");
    // The panel is already closing, so its other button must no longer answer.
    EXPECT_NE(game().Tap("NoInterADTipPanel/get"), "get");
    game().StepSeconds(1.1);
    EXPECT_FALSE(game().Find("NoInterADTipPanel"));

    // Ten seconds were enough above, but not this soon after an interstitial.
    EXPECT_FALSE(InterstitialAfterMatchOf(10));
    EXPECT_TRUE(InterstitialAfterMatchOf(30));
}

TEST_F(InterstitialTest, TheBannerLeadsToTimeWithoutThem) {
    Start();
    // The first match brings no interstitial, so its result is of no interest; it clears the way
    // for the second.
    InterstitialAfterMatchOf(60);
    ASSERT_TRUE(InterstitialAfterMatchOf(60));
    game().Tap("NoInterADTipPanel/get");
    game().StepSeconds(0.5);
    EXPECT_FALSE(game().Find("NoInterADTipPanel"));
    Watch();
    game().Tap("NoInterADPanel/Return");

    EXPECT_FALSE(InterstitialAfterMatchOf(200));
    // The advert bought 300 s. The first 200 s match ends within them, the second beyond.
    EXPECT_TRUE(InterstitialAfterMatchOf(200));
}

const RewardedAdvert kFreeTime{
    .tag = "noInter",
    .reach = OpenOffer,
    .button = "NoInterADPanel/Watch",
    .leave = [](Harness& game) { game.Tap("NoInterADPanel/Return"); },
    .check =
        [](const AdvertOutcome& outcome) {
            // The count rises by one for a watched advert and by nothing for one that was broken
            // off, so the flag serves as the number too.
            EXPECT_EQ(outcome.Gain("watchNoInterRewardADTimes"), outcome.watched);
            EXPECT_EQ(TempDataManager::IsNoInterAD(), outcome.watched);
        },
};

INSTANTIATE_TEST_SUITE_P(AdvertFree, RewardedAdvertTest, InEveryCase({kFreeTime}), NameOfCase);

}  // namespace
