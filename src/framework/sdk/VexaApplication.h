#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Component.h"

class Texture;

// The one long-lived component through which the game reaches the platform: adverts, analytics, vibration, sharing,
// the leaderboard and quitting. This base receives the host's messages and turns them into events; an implementation
// fills in the operations, whose shorter forms here all lead to the longest.
class VexaApplication : public Component {
public:
    enum class TapticImpactType { Light, Medium, Heavy };
    enum class Channel { ios_appstore, android_googleplay, oppo, vivo, m4399, zentaro, oppo_mini };
    static inline const std::vector<std::string_view> kChannelNames = {
        "ios_appstore", "android_googleplay", "oppo", "vivo", "m4399", "zentaro", "oppo_mini"};

    using String = const std::string&;
    using RewardCallback = Callback<void(bool watched)>;
    using ShareCallback = Callback<void(String result)>;
    using LoginCallback = Callback<void(bool success, String userId)>;
    using OptionalParameters = std::optional<AnalyticsParameters>;

    static void Describe(TypeBuilder<VexaApplication>& type);

    // The application object that has woken, for framework code, which does not know the game's own class.
    static Ref<VexaApplication> current() { return sCurrent; }

    Signal<> onBannerWasClicked, onADWasClicked;
    Signal<> onDidShowAd, onDidHideAd;
    Signal<> onDidCompleteAdRewards, onDidCompleteAdRewardsFailed;
    Signal<bool, String> onFacebookLogin;
    Signal<> onInstallShortcutSuccess;

    bool CanAdsByRemote = true;
    bool CanShowBannerRemote = false;

    // Whether the last rewarded advert was watched to its end.
    bool HasGettedADRewards() const { return _hasGettedADRewards; }
    void InitRemoteSetting();

    // --- Adverts

    virtual void ShowBanner(bool /*isTop*/, String /*tag*/) {}
    virtual void ShowBanner(bool isTop) { ShowBanner(isTop, kBannerTag); }
    virtual void ShowBannerNoRemote(bool /*isTop*/) {}
    virtual void HideBanner() {}

    // `completed` runs when the advert has gone, or at once when there is none.
    virtual void ShowInterstitialAdForTag(String /*tag*/, Action /*completed*/) {}
    virtual void ShowInterstitialAdForTag(String tag) { ShowInterstitialAdForTag(tag, nullptr); }
    virtual void ShowInterstitialAd(Action completed) { ShowInterstitialAdForTag(kInterstitialTag, completed); }
    virtual void ShowInterstitialAd() { ShowInterstitialAd(nullptr); }
    virtual bool IsInterstitialAdAvailableForTag(String /*tag*/) { return false; }
    virtual bool IsInterstitialAdAvailable() { return IsInterstitialAdAvailableForTag(kInterstitialTag); }

    virtual void ShowStaticInterstitialAdForTag(String /*tag*/, Action /*completed*/) {}
    virtual void ShowStaticInterstitialAdForTag(String tag) { ShowStaticInterstitialAdForTag(tag, nullptr); }
    virtual void ShowStaticInterstitialAd(Action completed) { ShowStaticInterstitialAdForTag(kStaticTag, completed); }
    virtual void ShowStaticInterstitialAd() { ShowStaticInterstitialAd(nullptr); }
    virtual bool IsStaticInterstitialAdAvailableForTag(String /*tag*/) { return false; }
    virtual bool IsStaticInterstitialAdAvailable() { return IsStaticInterstitialAdAvailableForTag(kStaticTag); }

    // `completed` runs once, unless a newer request replaces it. After the advert has gone, word of its result is
    // awaited for so many seconds of game time. The caller asks first whether an advert is available.
    virtual void ShowIncentivizedAdForTag(String /*tag*/, RewardCallback /*completed*/,
                                          float /*maxWaitingtimeForRewards*/) {}
    virtual void ShowIncentivizedAdForTag(String tag, RewardCallback completed);
    virtual void ShowIncentivizedAd(RewardCallback completed, float maxWaitingtimeForRewards);
    virtual void ShowIncentivizedAd(RewardCallback completed) { ShowIncentivizedAdForTag("", completed); }
    virtual bool IsIncentivizedAdAvailableForTag(String /*tag*/) { return false; }
    virtual bool IsIncentivizedAdAvailable() { return IsIncentivizedAdAvailableForTag(""); }

    virtual bool IsNativeAdAvailable() { return true; }
    virtual std::string LoadNativeAdInfo() { return ""; }
    virtual void ClickNativeAd(String /*adId*/) {}
    virtual void ShowGifAds(int /*x*/, int /*y*/, int /*rotate*/, float /*scale*/) {}
    virtual void HideGifAds() {}
    virtual void InitAvidlyAdConfigWithGameAccountId(String /*gameAccountId*/, int /*completeTask*/, int /*isPaid*/,
                                                     Action /*callback*/) {}
    virtual std::map<std::string, std::string> GetAvidlyAdConfigWithPlacementID(String /*placementID*/) { return {}; }

    // --- The device

    virtual void SendEmail(String /*subject*/, String /*recipients*/, String /*emailBody*/) {}
    virtual void QuitApp() {}
    virtual void RateByUrl() {}
    virtual void RateInGame() {}
    virtual bool CanRateInGame() { return false; }
    virtual void TapticImpact(TapticImpactType) {}
    virtual Channel channel() = 0;
    virtual std::string udid() = 0;
    virtual bool IsInstallShortcut() { return true; }
    virtual void InstallShortcut() {}

    // --- Sharing. A picture is first written to a file in the data folder.

    virtual void Share(const std::optional<std::string>& /*text*/, String /*imagePath*/) {}
    void Share(String imagePath) { Share(std::nullopt, imagePath); }
    void Share(const std::optional<std::string>& text, const Texture& image);
    void Share(const Texture& image) { Share(std::nullopt, image); }
    virtual void FBShareText(String /*text*/, String /*hashTag*/, ShareCallback) {}
    virtual void FBShareImage(String /*hashTag*/, String /*imagePath*/, ShareCallback) {}
    void FBShareImage(String hashTag, const Texture& image, ShareCallback shareCallback);

    // --- Analytics

    // The game's own call: to the engine's analytics, then to the platform's. An enumeration goes by its name.
    void ReportCustomEvent(String eventName, const AnalyticsParameters& parameters);
    void ReportCustomEvent(String eventName, String key, const AnalyticsValue& value);
    void ReportCustomEvent(String eventName);

    virtual void AnalyticsCustom(String /*eventName*/, const OptionalParameters&) {}
    virtual void AnalyticsCustom(String eventName, String key, const AnalyticsValue& value);
    virtual void AnalyticsCustom(String eventName) { AnalyticsCustom(eventName, std::nullopt); }
    virtual void AnalyticsCustomSingleParam(String /*eventName*/, const AnalyticsValue& /*parameter*/) {}
    virtual void KochavaCustomEvent(String /*eventName*/, const OptionalParameters&) {}
    virtual void KochavaCustomEvent(String eventName, String key, const AnalyticsValue& value);
    virtual void KochavaCustomEvent(String eventName) { KochavaCustomEvent(eventName, std::nullopt); }
    virtual void KochavaAdViewEvent(String /*value*/) {}
    virtual void UmengLevelStart(String /*level*/) {}
    virtual void UmengLevelFail(String /*level*/) {}
    virtual void UmengLevelFinish(String /*level*/) {}
    virtual void UmengSetUserLevel(int /*levelNo*/) {}
    virtual void GameLoad() {}
    virtual void HeEventTrack(String /*eventName*/) {}
    virtual void ReYunTrackEvent(String /*eventName*/) {}

    // --- Reminders

    virtual void RegisterLocalNotification() {}
    virtual void AddLocalNotification(String /*notifiText*/, int /*waitSecond*/) {}
    virtual void ClearAllLocalNotifications() {}
    // One for each of the next seven days. Each message holds alternatives between "|||".
    void AddCommonLocalNotifications(String morrowMsg, String day357Msg, String day468Msg);

    // --- Accounts. These bodies use the engine's own game services, and give whether they could.

    virtual void Login();
    virtual bool leaderboardSupported() { return false; }
    virtual void LoginLeaderboard() {}
    virtual void ReportScoreToLeaderboard(std::int64_t score, String boardId);
    virtual bool ShowLeaderboard();
    virtual bool ShowAchievements();
    virtual bool ReportAchievement(std::int64_t score, String boardId);

    virtual bool FacebookHasAuthorized() = 0;
    virtual std::string FacebookUserId() = 0;
    virtual void FacebookLogin(LoginCallback callback) = 0;
    virtual void FacebookLogout() = 0;

    // --- Cross-promotion

    virtual bool IsNeedShowMoreGame() { return false; }
    virtual void MoreGameClick() {}
    virtual void OnMiniMoreGameClick(String url);

protected:
    static constexpr const char* kBannerTag = "Banner";

    // Integers in decimal, booleans as "True" and "False", a missing value as "".
    static std::string TextOf(const AnalyticsValue& value);

    void OnWake() override;
    void SetHasGettedADRewards(bool watched) { _hasGettedADRewards = watched; }

    // Of the last share that wants a result.
    ShareCallback mShareCallback;

private:
    static constexpr const char* kInterstitialTag = "Interstitial";
    static constexpr const char* kStaticTag = "StaticInterstitial";

    // The host's messages.
    void callback_bannerWasClicked(String tag);
    void callback_didCompleteAdWithTag(String tag);
    void callback_didFailToCompleteAdWithTag(String tag);
    void callback_didShowAdWithTag(String tag);
    void callback_didHideAdWithTag(String tag);
    void callback_didClickAdWithTag(String tag);
    void callback_fbShareResult(String result);
    void callback_completeFacebookLogin(String userId);
    void callback_failedFacebookLogin();
    void callback_didInstallShortcut();
    void callback_registerNotificationResult(String result);
    void callback_registerNotification_launch();

    void Report(String eventName, const OptionalParameters& parameters);
    bool CanUseGameServices();

    static inline Ref<VexaApplication> sCurrent;

    bool _hasGettedADRewards = false;
};

using TapticImpactType = VexaApplication::TapticImpactType;
