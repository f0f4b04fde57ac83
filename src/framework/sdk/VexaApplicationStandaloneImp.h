/*
 * Declares the overrides that let the program run without a host, and settles the simplest ones in
 * place with fixed answers. Shorter calls lead into fuller ones, as with the banners, so that one
 * method does the logging. The using-declarations are needed because an override hides the base
 * class's other overloads of the same name; without them those could not be called through this
 * type.
 */
#pragma once

#include "framework/sdk/VexaApplication.h"

// An application object that needs no host: it answers at once, and writes what was asked to the debug log. F5 loads
// the scene anew.
class VexaApplicationStandaloneImp : public VexaApplication {
public:
    using VexaApplication::FBShareImage;
    using VexaApplication::KochavaCustomEvent;
    using VexaApplication::Share;
    using VexaApplication::ShowIncentivizedAdForTag;

    void ShowBanner(bool isTop, String tag) override;
    void ShowBanner(bool isTop) override { ShowBanner(isTop, "banner"); }
    // Goes through the one-argument overload, so it ends in the two-argument ShowBanner with the
    // tag "banner".
    void ShowBannerNoRemote(bool isTop) override { ShowBanner(isTop); }
    void HideBanner() override;
    void ShowInterstitialAdForTag(String tag, Action completed) override;
    void ShowInterstitialAdForTag(String tag) override;
    void ShowInterstitialAd(Action completed) override;
    void ShowInterstitialAd() override;
    // The tag has no influence: each question is a new draw, for this and the other tagged checks.
    bool IsInterstitialAdAvailableForTag(String) override { return FlipCoin(); }
    void ShowStaticInterstitialAdForTag(String tag, Action completed) override;
    void ShowStaticInterstitialAdForTag(String tag) override;
    void ShowStaticInterstitialAd(Action completed) override;
    void ShowStaticInterstitialAd() override;
    bool IsStaticInterstitialAdAvailableForTag(String) override { return FlipCoin(); }
    void ShowIncentivizedAdForTag(String tag, RewardCallback completed, float maxWaitingtimeForRewards) override;
    bool IsIncentivizedAdAvailableForTag(String) override { return FlipCoin(); }
    // Fixed, unlike the tagged checks, so code that asks first takes its path without an advert
    // each time.
    bool IsNativeAdAvailable() override { return false; }
    // A picture's address and the advert's id.
    std::string LoadNativeAdInfo() override { return "https://example.invalid/advert.png#^#sample"; }
    void ClickNativeAd(String adId) override;
    void InitAvidlyAdConfigWithGameAccountId(String gameAccountId, int completeTask, int isPaid,
                                             Action callback) override;

    void SendEmail(String subject, String recipients, String emailBody) override;
    void QuitApp() override;
    void TapticImpact(TapticImpactType type) override;
    // VexaMoreGame turns this value into a folder name for its manifest's address, so changing it
    // also changes where that manifest is looked for.
    Channel channel() override { return Channel::android_googleplay; }
    // The same on each machine, so it cannot tell two devices apart.
    std::string udid() override { return "udid"; }

    void Share(const std::optional<std::string>& text, String imagePath) override;
    void FBShareText(String text, String hashTag, ShareCallback shareCallback) override;
    void FBShareImage(String hashTag, String imagePath, ShareCallback shareCallback) override;

    void AnalyticsCustom(String eventName, const OptionalParameters& parameters) override;
    void AnalyticsCustom(String eventName, String key, const AnalyticsValue& value) override;
    void AnalyticsCustom(String eventName) override;
    // Drops the value and logs just the event's name.
    void AnalyticsCustomSingleParam(String eventName, const AnalyticsValue&) override { AnalyticsCustom(eventName); }
    void KochavaCustomEvent(String eventName, const OptionalParameters& parameters) override;
    void KochavaAdViewEvent(String value) override;

    void RegisterLocalNotification() override;
    void AddLocalNotification(String notifiText, int waitSecond) override;
    void ClearAllLocalNotifications() override;

    bool FacebookHasAuthorized() override { return false; }
    std::string FacebookUserId() override { return "none"; }
    // Reports failure before FacebookLogin returns, with the same "none" that FacebookUserId
    // gives, so the answer agrees with FacebookHasAuthorized.
    void FacebookLogin(LoginCallback callback) override { callback(false, FacebookUserId()); }
    void FacebookLogout() override {}

private:
    static bool FlipCoin();

    void OnUpdate() override;
};
