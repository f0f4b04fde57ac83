/*
 * Checks how calls on the application become calls to the host, and how the host's messages come
 * back as callbacks. TakeCalls hands over what the host was asked since the last time, Message
 * plays the host's part, and StepSeconds moves time on for the waits. Tests that need other
 * settings change a copy of the default outside world and start again with it. The last two tests
 * use the standalone application, whose answers need no host.
 */
#include "engine/audio/AudioListener.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/Texture.h"
#include "framework/FrameworkTest.h"
#include "framework/sdk/VexaApplicationStandaloneImp.h"
#include "framework/util/BriskUtils.h"
#include "framework/util/VexaUtils.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

constexpr const char* kShow = "callback_didShowAdWithTag";
constexpr const char* kComplete = "callback_didCompleteAdWithTag";
constexpr const char* kFail = "callback_didFailToCompleteAdWithTag";
constexpr const char* kHide = "callback_didHideAdWithTag";

class VexaApplicationTest : public FrameworkTest {
protected:
    // Adds one letter for each answer, so the string shows how often the callback ran as well as
    // what it was told. The callback holds a reference, so the string must live for as long as an
    // answer can come.
    VexaApplication::RewardCallback Noting(std::string& answers) {
        return [&answers](bool watched) { answers += watched ? 'T' : 'F'; };
    }
};

TEST_F(VexaApplicationTest, EveryHostCallHasItsNameOrderAndKinds) {
    app->CanShowBannerRemote = true;
    // Each entry pairs an operation with the exact calls it makes, in order. The text shows the
    // kinds too: strings are quoted, long numbers end in L, floats in f, and a leading bool or
    // text marks a call that returns an answer. An interstitial asks whether one is available
    // before it is shown, whereas the leaderboard calls ask about support afterwards. An empty
    // list means that the host must hear nothing.
    const std::pair<Action, Calls> cases[] = {
        {[&] { app->ShowBanner(true, "t"); }, {"ShowBanner(true, 't')"}},
        {[&] { app->ShowBanner(false); }, {"ShowBanner(false, 'Banner')"}},
        {[&] { app->ShowBannerNoRemote(true); }, {"ShowBanner(true, 'Banner')"}},
        {[&] { app->HideBanner(); }, {"HideBanner()"}},
        {[&] { app->IsInterstitialAdAvailable(); }, {"bool IsInterstitialAdAvailableForTag('Interstitial')"}},
        {[&] { app->ShowInterstitialAd(); },
         {"bool IsInterstitialAdAvailableForTag('Interstitial')", "ShowInterstitialAdForTag('Interstitial')"}},
        {[&] { app->ShowInterstitialAdForTag("t"); },
         {"bool IsInterstitialAdAvailableForTag('t')", "ShowInterstitialAdForTag('t')"}},
        {[&] { app->IsStaticInterstitialAdAvailable(); },
         {"bool IsStaticInterstitialAdAvailableForTag('StaticInterstitial')"}},
        {[&] { app->ShowStaticInterstitialAd(); },
         {"bool IsStaticInterstitialAdAvailableForTag('StaticInterstitial')",
          "ShowStaticInterstitialAdForTag('StaticInterstitial')"}},
        {[&] { app->IsIncentivizedAdAvailable(); }, {"bool IsIncentivizedAdAvailableForTag('')"}},
        {[&] { app->ShowIncentivizedAd(nullptr); }, {"ShowIncentivizedAdForTag('')"}},
        {[&] { app->ShowIncentivizedAdForTag("t", nullptr); }, {"ShowIncentivizedAdForTag('t')"}},
        {[&] { app->ShowGifAds(1, 2, 3, 0.5f); }, {"ShowGifAds(1, 2, 3, 0.5f)"}},
        {[&] { app->HideGifAds(); }, {"HideGifAds()"}},
        {[&] { app->SendEmail("subject", "to", "body"); }, {"SendEmail('subject', 'to', 'body')"}},
        {[&] { app->QuitApp(); }, {"QuitApp()"}},
        {[&] { app->RateByUrl(); }, {"RateByUrl()"}},
        {[&] { app->TapticImpact(TapticImpactType::Heavy); }, {"TapticImpact(2)"}},
        {[&] { app->Share("text", "path"); }, {"Share('path')"}},
        {[&] { app->FBShareImage("tag", "path", nullptr); }, {"FBShareImage('tag', 'path')"}},
        {[&] { app->FBShareText("text", "tag", nullptr); }, {"FBShareText('text', 'tag')"}},
        {[&] { app->AnalyticsCustom("e"); }, {"AnalyticsCustom('e', null)"}},
        {[&] { app->AnalyticsCustom("e", AnalyticsParameters()); }, {"AnalyticsCustom('e', '')"}},
        {[&] { app->AnalyticsCustom("e", "result", true); }, {"AnalyticsCustom('e', 'result,True')"}},
        {[&] {
             // Names and values are joined by commas in the order given, so z stays ahead of a.
             // The comma within "x,y" is passed on as it is, and the empty value leaves just the
             // comma after its name.
             app->ReportCustomEvent("e", {{"z", 7}, {"a", "x,y"}, {"none", {}}});
         },
         {"AnalyticsCustom('e', 'z,7,a,x,y,none,')"}},
        {[&] { app->AnalyticsCustomSingleParam("e", 12); }, {"AnalyticsCustomSingleParam('e', '12')"}},
        {[&] { app->UmengLevelStart("1"); }, {"UmengLevelStart('1')"}},
        {[&] { app->UmengLevelFail("1"); }, {"UmengLevelFail('1')"}},
        {[&] { app->UmengLevelFinish("1"); }, {"UmengLevelFinish('1')"}},
        {[&] { app->UmengSetUserLevel(4); }, {"UmengSetUserLevel(4)"}},
        {[&] { app->ReYunTrackEvent("e"); }, {"ReYunTrackEvent('e')"}},
        {[&] { app->channel(); }, {"text GetChannel()"}},
        {[&] { app->udid(); }, {"text GetUDID()"}},
        {[&] { app->Login(); }, {"Login()"}},
        {[&] { app->ReportScoreToLeaderboard(9, "b"); }, {"ReportScoreToLeaderboard(9L, 'b')"}},
        {[&] { app->ShowLeaderboard(); }, {"ShowLeaderboard()", "bool IsLeaderboardSupported()"}},
        {[&] { app->ShowAchievements(); }, {"ShowAchievement()", "bool IsLeaderboardSupported()"}},
        {[&] { app->ReportAchievement(9, "b"); }, {"ReportAchievement(9L, 'b')", "bool IsLeaderboardSupported()"}},
        {[&] { app->IsNeedShowMoreGame(); }, {"bool IsNeedShowMoreGame()"}},
        {[&] { app->MoreGameClick(); }, {"MoreGameClick()"}},
        {[&] { app->KochavaCustomEvent("e", "k", 1); }, {}},
        {[&] { app->AddCommonLocalNotifications("a", "b", "c"); }, {}},
    };
    for (const auto& [operation, expected] : cases) {
        operation();
        // Taking the calls empties the record, so an extra call fails the case that made it and
        // doesn't spill into the next.
        EXPECT_EQ(TakeCalls(), expected);
    }
}

TEST_F(VexaApplicationTest, SwitchesHoldCallsBack) {
    app->ShowBanner(true);
    VexaUtils::SetIsOpenVibrateEffect(true);
    app->TapticImpact(TapticImpactType::Light);
    // The stored number runs against its key: with the effect switched on it is 0. The default of
    // -1 would show that nothing had been stored.
    EXPECT_EQ(engine().store().GetInt("is_vibrate_on", -1), 0);

    Outside outside = DefaultOutside();
    // EnableBanner is on, yet CanAdsByRemote being off outweighs it, for ShowBannerNoRemote as
    // well.
    outside.remoteSettings.values = {{"CanAdsByRemote", false}, {"EnableBanner", true}};
    StartWith(outside);
    app->ShowBanner(true);
    app->ShowBannerNoRemote(true);
    EXPECT_FALSE(app->IsIncentivizedAdAvailable());
    int completions = 0;
    app->ShowInterstitialAd([&] { ++completions; });
    app->ShowStaticInterstitialAd([&] { ++completions; });
    // With adverts held back, both completions still run, and before the calls return. A game that
    // waits for one to carry on is therefore not left hanging.
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(VexaApplicationTest, ReadsTheChannelInAnyLetterCase) {
    host->textAnswers["GetChannel"] = "OPPO_Mini";
    EXPECT_EQ(app->channel(), VexaApplication::Channel::oppo_mini);
    // A name that matches no channel throws; there is no channel to fall back on.
    host->textAnswers["GetChannel"] = "corner shop";
    EXPECT_ANY_THROW(app->channel());
}

// Each step is a message (Show, Complete, Fail, Hide), 1.5 s of waiting (.), or a newer request (N). Below each stands
// what the first caller hears at that step. One object runs them all, so each also follows the one before.
TEST_F(VexaApplicationTest, ARewardedAdvertIsAnsweredOnceForEachOrderOfMessages) {
    const std::map<char, const char*> messages = {{'S', kShow}, {'C', kComplete}, {'F', kFail}, {'H', kHide}};
    // An outcome that comes while the advert is up is held until it hides, and the later one
    // counts: SCFH gives F and SFCH gives T. Hiding without an outcome starts a wait that outlasts
    // one dot but not two, so SHH... answers F at 3 s. An outcome during that wait answers at
    // once, as in SH.C.., and one after it is dropped, as in SH..C. With no hiding there is no
    // time limit, so SC..H is answered only at the H.
    const std::pair<std::string, std::string> cases[] = {
        {"SCH..", "--T--"},   {"H..", "--F"},         {"SHC..", "--T--"},   {"SH.C..", "---T--"},
        {"SFH..", "--F--"},   {"SHF..", "--F--"},     {"SH..C", "---F-"},   {"SCFH", "---F"},
        {"SFCH", "---T"},     {"CSH", "--F"},         {"SC..H", "----T"},   {"SCHCHH..", "--T-----"},
        {"SHH...", "----F-"}, {"SHN..CH", "-------"}, {"SCNSCH", "------"},
    };
    for (const auto& [steps, expected] : cases) {
        std::string heard, answers, newer;
        app->ShowIncentivizedAd(Noting(answers));
        for (const char step : steps) {
            if (step == '.') {
                StepSeconds(1.5f);
            } else if (step == 'N') {
                app->ShowIncentivizedAd(Noting(newer));
            } else {
                Message(messages.at(step));
            }
            // The exchange empties the answers after each step, so a letter stands under the step
            // that caused it. Two answers in one step would make the line too long and fail the
            // comparison.
            heard += answers.empty() ? "-" : std::exchange(answers, "");
        }
        EXPECT_EQ(heard, expected) << steps;
        // A newer request takes the place of the first, whose caller then hears nothing more, and
        // gets exactly one answer of its own. In SHN..CH the two dots also show that the wait
        // begun for the first request doesn't end the newer one.
        EXPECT_EQ(newer, steps.find('N') == std::string::npos ? "" : "T") << steps;
    }
}

TEST_F(VexaApplicationTest, TheWaitForARewardCountsGameTimeAndCanBeLeftOut) {
    std::string answers;
    // With a wait of 0, hiding answers F at once, without a step in between.
    app->ShowIncentivizedAd(Noting(answers), 0);
    Message(kHide);
    EXPECT_EQ(answers, "F");

    app->ShowIncentivizedAd(Noting(answers));
    // At scale 0 the game's clock stands still, so the three seconds stepped below don't use up
    // the wait and the late completion still counts.
    Time::SetScale(0);
    Message(kHide);
    StepSeconds(3);
    Message(kComplete);
    EXPECT_EQ(answers, "FT");
}

TEST_F(VexaApplicationTest, AnInterstitialSilencesTheGameAndCompletesOnceItHasGone) {
    std::string completions;
    // The next request replaces this one before either is shown, so its completion must never run.
    app->ShowInterstitialAd([&] { completions += "replaced"; });
    app->ShowInterstitialAd([&] {
        // The completion asks for another advert while it is itself running. That works only if
        // the stored callback is taken out before it is called; clearing it afterwards would lose
        // the new one.
        app->ShowInterstitialAd([&] { completions += '2'; });
        completions += '1';
    });
    Message(kShow);
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_EQ(completions, "");
    Message(kHide);
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_EQ(completions, "1");
    // The first of these runs the inner completion, and the second finds nothing left to run.
    Message(kHide);
    Message(kHide);
    EXPECT_EQ(completions, "12");
}

TEST_F(VexaApplicationTest, TheOtherMessagesReachTheirListeners) {
    Calls heard;
    app->onBannerWasClicked += [&] { heard.push_back("banner"); };
    app->onADWasClicked += [&] { heard.push_back("advert"); };
    app->onInstallShortcutSuccess += [&] { heard.push_back("shortcut"); };
    app->onFacebookLogin +=
        [&](bool success, const std::string& id) { heard.push_back((success ? "in " : "out") + id); };
    // Nobody has asked to share yet, so this result must be dropped without disturbing the request
    // that follows.
    Message("callback_fbShareResult", "unasked");
    app->FBShareText("text", "tag", [&](const std::string& result) { heard.push_back(result); });
    // All of these carry "7", but only a successful login and the share result hand it on. A
    // failed login gives an empty id, which is why "out" stands alone in the list.
    for (const char* name : {"bannerWasClicked", "didClickAdWithTag", "didInstallShortcut", "completeFacebookLogin",
                             "failedFacebookLogin", "fbShareResult"}) {
        Message(std::string("callback_") + name, "7");
    }
    EXPECT_THAT(heard, ElementsAre("banner", "advert", "shortcut", "in 7", "out", "7"));
}

TEST_F(VexaApplicationTest, TheFirstAnswerAboutNotificationsIsReportedToBothAnalytics) {
    // Notes an event's name, followed by the name of its first parameter. Parameters that are
    // present must therefore hold at least one entry, while an event without them is noted by name
    // alone.
    struct Sink : AnalyticsSink {
        void CustomEvent(const std::string& name, const std::optional<AnalyticsParameters>& parameters) override {
            events.push_back(name + (parameters ? " " + parameters->at(0).first : ""));
        }
        Calls events;
    };
    const auto sink = std::make_shared<Sink>();
    Outside outside = DefaultOutside();
    outside.analytics = sink;
    StartWith(outside);

    // "maybe" is no answer and is passed over. "0" is the first real one and settles the stored
    // value, so the "1" after it changes nothing and reports nothing.
    for (const char* answer : {"maybe", "0", "1"}) Message("callback_registerNotificationResult", answer);
    Message("callback_registerNotification_launch");
    EXPECT_EQ(engine().store().GetInt("regNotifyResult", -1), 0);
    EXPECT_THAT(sink->events, ElementsAre("regNotifyResult result", "regNotifyLanuch"));
    EXPECT_THAT(TakeCalls(), ElementsAre("AnalyticsCustom('regNotifyResult', 'result,False')",
                                         "AnalyticsCustom('regNotifyLanuch', null)"));
}

TEST_F(VexaApplicationTest, APictureIsSharedThroughAFile) {
    const TempFolder folder;
    Outside outside = DefaultOutside();
    outside.dataFolder = folder.path();
    StartWith(outside);
    app->Share(Texture(3, 5));
    EXPECT_THAT(TakeCalls(), ElementsAre("Share('" + folder / "temp_share_image.png" + "')"));
    // Reads the picture back by its bare name, without the ending. The sides differ, so a height
    // of 5 also shows that they weren't swapped.
    EXPECT_EQ(BriskUtils::GetTextureFrom("temp_share_image")->height(), 5);
}

TEST_F(VexaApplicationTest, RemindersKeepOutOfTheNight) {
    // Writes down each text with its wait in hours in place of scheduling it, so 63000 seconds
    // become "a17 ".
    struct Reminded : VexaApplicationStandaloneImp {
        void AddLocalNotification(String text, int waitSecond) override {
            reminders += fmt::format("{}{} ", text, waitSecond / 3600.0);
        }
        std::string reminders;
    };
    // The first reminder is due a day ahead but may not fall between 22:00 and 6:00. From 5:00 it
    // is brought forward to 22:00 the same day, which is 17 hours; from 23:00 it comes after 23
    // hours, again at 22:00. The b reminders start at 12:15 on the day after it and the c
    // reminders at 18:15 a day later, each repeating every 48 hours. From 5:00, 31.25 hours lead
    // to 12:15 the next day.
    const std::pair<int, std::string> cases[] = {
        {5, "a17 b31.25 b79.25 b127.25 c61.25 c109.25 c157.25 "},
        {6, "a24 b54.25 b102.25 b150.25 c84.25 c132.25 c180.25 "},
        {22, "a24 b38.25 b86.25 b134.25 c68.25 c116.25 c164.25 "},
        {23, "a23 b37.25 b85.25 b133.25 c67.25 c115.25 c163.25 "},
    };
    for (const auto& [hour, expected] : cases) {
        Outside outside = DefaultOutside();
        // The clock is frozen at the full hour, so the waits come out exact however long the test
        // takes.
        outside.wallClock = [now = DateTime(2030, 3, 4, hour)] { return now; };
        Restart(outside);
        auto& reminded = scene().Create("Application").Add<Reminded>();
        // Both parts of the first text are alike, so the result is the same whichever is used.
        reminded.AddCommonLocalNotifications("a|||a", "b", "c");
        EXPECT_EQ(reminded.reminders, expected) << hour;
    }
}

TEST_F(VexaApplicationTest, TheStandaloneApplicationAnswersWithoutAHost) {
    VexaApplication& standalone = scene().Create("Application").Add<VexaApplicationStandaloneImp>();
    std::string answers;
    standalone.ShowIncentivizedAd(Noting(answers));
    standalone.ShowInterstitialAd([&] { answers += 'I'; });
    standalone.FBShareText("text", "tag", [&](const std::string& result) { answers += result; });
    standalone.QuitApp();
    // Each callback has run before its call returned, in the order of the calls: rewarded,
    // interstitial, shared.
    EXPECT_EQ(answers, "TI1");
    EXPECT_FALSE(standalone.ShowLeaderboard());
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
