/*
 * Checks that operations on the application object arrive in Java with the right method name and
 * arguments, and that Java's messages find their way back. The fixture builds an engine that takes
 * itself for Android and talks through a JniHost. The Java class keeps a text record of the calls
 * made to it, which TakeCalls fetches after an operation for comparison. Messages in the other
 * direction wait in the host until the engine steps.
 */
#include "engine/platform/HostProtocol.h"
#include "engine/platform/jni/JniHost.h"
#include "engine/scene/Registry.h"
#include "framework/sdk/VexaApplicationImp.h"
#include "jni/JavaMachine.h"
#include "support/EngineTest.h"

namespace {

using HostProtocol::kBridgeClass;

// The application object over JNI, against UBridge.java.
class AndroidBridgeTest : public EngineTest {
protected:
    // The base class builds the engine from AndroidOutside() first, so the scene exists by the
    // time app is initialised from it.
    AndroidBridgeTest() : EngineTest(AndroidOutside()), app(scene().Create("App").Add<VexaApplicationImp>()) {
        Registry::Add<VexaApplicationImp>();
    }

    HostChannel& host() { return *engine().outside().host; }
    // Fetching also empties the record, so a row of the table sees its own calls alone. value()
    // throws if Java gave no text, which ends the test instead of comparing nothing.
    std::string TakeCalls() { return host().CallText(kBridgeClass, "TakeCalls").value(); }

    VexaApplication& app;

private:
    // Static because it runs for the base class's constructor, before the members of this class
    // exist. The JniHost is new for each fixture, while the Java machine behind it is shared by
    // the process.
    static Outside AndroidOutside() {
        Outside outside = DefaultOutside();
        outside.platform = Platform::Android;
        outside.remoteSettings.values["EnableBanner"] = true;
        outside.host = std::make_shared<JniHost>(JavaMachine(), kBridgeClass);
        return outside;
    }
};

TEST_F(AndroidBridgeTest, EveryOperationReachesItsJavaMethod) {
    // Above 2,147,483,647, the largest 32-bit int, so a score narrowed on its way to Java would
    // arrive as another number.
    const std::int64_t kBeyondInt = 5'000'000'000;
    // Calls are written as Name[arguments], with a space between two calls, so the text also fixes
    // their order: an interstitial is asked for its availability before it is shown. A missing
    // parameter arrives as null. In "结果,True" the comma has no space after it, since the text and
    // the flag cross as one argument.
    const std::pair<std::function<void()>, const char*> rows[] = {
        {[&] { app.ShowBanner(true, "顶部"); }, "ShowBanner[true, 顶部]"},
        {[&] { app.ShowBannerNoRemote(false); }, "ShowBanner[false, Banner]"},
        {[&] { app.HideBanner(); }, "HideBanner[]"},
        {[&] { app.ShowInterstitialAd(); },
         "IsInterstitialAdAvailableForTag[Interstitial] ShowInterstitialAdForTag[Interstitial]"},
        {[&] { app.ShowStaticInterstitialAdForTag("t"); },
         "IsStaticInterstitialAdAvailableForTag[t] ShowStaticInterstitialAdForTag[t]"},
        {[&] { EXPECT_TRUE(app.IsIncentivizedAdAvailable()); }, "IsIncentivizedAdAvailableForTag[]"},
        {[&] { app.ShowGifAds(1, -2, 3, 0.5f); }, "ShowGifAds[1, -2, 3, 0.5]"},
        {[&] { app.HideGifAds(); }, "HideGifAds[]"},
        {[&] { app.SendEmail("subject", "to", "body"); }, "SendEmail[subject, to, body]"},
        {[&] { app.QuitApp(); }, "QuitApp[]"},
        {[&] { app.RateByUrl(); }, "RateByUrl[]"},
        {[&] { app.TapticImpact(TapticImpactType::Heavy); }, "TapticImpact[2]"},
        {[&] { app.Share("words", "a.png"); }, "Share[a.png]"},
        {[&] { app.FBShareImage("#tag", "a.png", nullptr); }, "FBShareImage[#tag, a.png]"},
        {[&] { app.FBShareText("words", "#tag", nullptr); }, "FBShareText[words, #tag]"},
        {[&] { app.AnalyticsCustom("event", "结果", true); }, "AnalyticsCustom[event, 结果,True]"},
        {[&] { app.AnalyticsCustom("event"); }, "AnalyticsCustom[event, null]"},
        {[&] { app.AnalyticsCustomSingleParam("event", 7); }, "AnalyticsCustomSingleParam[event, 7]"},
        {[&] { app.UmengLevelStart("1"); }, "UmengLevelStart[1]"},
        {[&] { app.UmengLevelFail("2"); }, "UmengLevelFail[2]"},
        {[&] { app.UmengLevelFinish("3"); }, "UmengLevelFinish[3]"},
        {[&] { app.UmengSetUserLevel(4); }, "UmengSetUserLevel[4]"},
        {[&] { app.ReYunTrackEvent("event"); }, "ReYunTrackEvent[event]"},
        {[&] { EXPECT_EQ(app.channel(), VexaApplication::Channel::vivo); }, "GetChannel[]"},
        {[&] { EXPECT_EQ(app.udid(), "设备🎾"); }, "GetUDID[]"},
        {[&] { app.Login(); }, "Login[]"},
        {[&] { app.ReportScoreToLeaderboard(kBeyondInt, "board"); }, "ReportScoreToLeaderboard[5000000000, board]"},
        {[&] { EXPECT_TRUE(app.ShowLeaderboard()); }, "ShowLeaderboard[] IsLeaderboardSupported[]"},
        {[&] { app.ShowAchievements(); }, "ShowAchievement[] IsLeaderboardSupported[]"},
        {[&] { app.ReportAchievement(100, "feat"); }, "ReportAchievement[100, feat] IsLeaderboardSupported[]"},
        {[&] { EXPECT_FALSE(app.IsNeedShowMoreGame()); }, "IsNeedShowMoreGame[]"},
        {[&] { app.MoreGameClick(); }, "MoreGameClick[]"},
    };
    for (const auto& [operation, calls] : rows) {
        operation();
        EXPECT_EQ(TakeCalls(), calls);
    }
}

TEST_F(AndroidBridgeTest, ARewardSentFromAJavaThreadArrivesInTheNextFrame) {
    std::vector<bool> results;
    // The callback appends instead of setting a flag, so a second call for the same advert would
    // show up as a second entry.
    app.ShowIncentivizedAd([&](bool watched) { results.push_back(watched); });
    host().Call(kBridgeClass, "AwaitAdvert");
    EXPECT_EQ(TakeCalls(), "ShowIncentivizedAdForTag[]");
    // The messages have been sent by now, but the callback must wait for the frame: game code is
    // not to run on the Java thread or outside a step.
    EXPECT_TRUE(results.empty());
    Step();
    EXPECT_EQ(results, std::vector{true});
}

}  // namespace
