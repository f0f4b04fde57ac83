#pragma once

#include "framework/sdk/VexaApplication.h"

// Turns each operation into a static call on the Android host, and the host's messages about an advert into one answer.
class VexaApplicationAndroidImp : public VexaApplication {
public:
    using VexaApplication::AnalyticsCustom;
    using VexaApplication::FBShareImage;
    using VexaApplication::Share;
    using VexaApplication::ShowBanner;
    using VexaApplication::ShowIncentivizedAdForTag;
    using VexaApplication::ShowInterstitialAdForTag;
    using VexaApplication::ShowStaticInterstitialAdForTag;

    void ShowBanner(bool isTop, String tag) override;
    void ShowBannerNoRemote(bool isTop) override;
    void HideBanner() override;
    bool IsInterstitialAdAvailableForTag(String tag) override;
    bool IsStaticInterstitialAdAvailableForTag(String tag) override;
    bool IsIncentivizedAdAvailableForTag(String tag) override;
    void ShowInterstitialAdForTag(String tag, Action completed) override;
    void ShowStaticInterstitialAdForTag(String tag, Action completed) override;
    void ShowIncentivizedAdForTag(String tag, RewardCallback completed, float maxWaitingtimeForRewards) override;
    void ShowGifAds(int x, int y, int rotate, float scale) override;
    void HideGifAds() override;
    void OnAvidlyAdConfigDelayCallback() { _onAvidlyAdConfigDelayCallback(); }

    void SendEmail(String subject, String recipients, String emailBody) override;
    void QuitApp() override;
    void RateByUrl() override;
    void RateInGame() override;
    void TapticImpact(TapticImpactType type) override;
    // Throws when the host names no channel that we know.
    Channel channel() override;
    std::string udid() override;

    void Share(const std::optional<std::string>& text, String imagePath) override;
    void FBShareText(String text, String hashTag, ShareCallback shareCallback) override;
    void FBShareImage(String hashTag, String imagePath, ShareCallback shareCallback) override;

    void AnalyticsCustom(String eventName, const OptionalParameters& parameters) override;
    void AnalyticsCustomSingleParam(String eventName, const AnalyticsValue& parameter) override;
    void UmengLevelStart(String level) override;
    void UmengLevelFail(String level) override;
    void UmengLevelFinish(String level) override;
    void UmengSetUserLevel(int levelNo) override;
    void ReYunTrackEvent(String eventName) override;

    void Login() override;
    bool leaderboardSupported() override;
    void ReportScoreToLeaderboard(std::int64_t score, String boardId) override;
    bool ShowLeaderboard() override;
    bool ShowAchievements() override;
    bool ReportAchievement(std::int64_t score, String boardId) override;
    bool IsNeedShowMoreGame() override;
    void MoreGameClick() override;

    // The host has no such account: these four throw.
    bool FacebookHasAuthorized() override;
    std::string FacebookUserId() override;
    void FacebookLogin(LoginCallback callback) override;
    void FacebookLogout() override;

private:
    using Handler = void (VexaApplicationAndroidImp::*)();

    void SubscribeOnce(Signal<>& event, Handler handler);
    void EndInterstitial(Handler hideHandler, Action completed);
    void onInterstitialAdDidHideAd();
    void onStaticInterstitialAdDidHideAd();

    // A rewarded advert is reported once it has gone and its result is known, in whichever order the host tells of the
    // two; or when the result has been awaited for long enough.
    void onIncentivizedAdDidHideAd();
    void onIncentivizedAdDidCompleted();
    void onShowIncentivizedAdCompleted();

    Action _lastCompleteInterstitialAdCallback, _lastCompleteStaticInterstitialAdCallback;
    RewardCallback _lastCompleteIncentivizedADCallback;
    float _DelayCompleted = 0;  // seconds to wait for the result; 0 once it is known
    Action _onAvidlyAdConfigDelayCallback;
};
