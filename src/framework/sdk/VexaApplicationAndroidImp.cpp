/*
 * Forwards operations by name to static methods of the host's bridge class; questions are answered
 * by the call itself, while news of an advert comes later through the base's signals. To show an
 * advert, a method stores the caller's callback, subscribes its handlers and only then calls the
 * host. An interstitial ends when onDidHideAd fires. A rewarded advert needs both the hiding and a
 * result, and a named delayed call limits the wait between them. Each ending unsubscribes before
 * it runs the callback, so that the callback can ask for another advert.
 */
#include "framework/sdk/VexaApplicationAndroidImp.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/platform/HostProtocol.h"
#include "engine/scene/ValueFormat.h"
#include "framework/util/VexaUtils.h"

namespace {

// Names the pending wait for a result. Its presence also tells onIncentivizedAdDidCompleted that
// the advert has already gone.
constexpr const char* kDelayedReport = "onShowIncentivizedAdCompleted";

HostChannel& Host() {
    return *Engine::Get().outside().host;
}

// The method is found by its text, so the compiler cannot catch a name that differs from the
// host's.
void CallHost(std::string method, HostArguments arguments = {}) {
    Host().Call(HostProtocol::kBridgeClass, std::move(method), std::move(arguments));
}

bool AskHost(std::string method, HostArguments arguments = {}) {
    return Host().CallBool(HostProtocol::kBridgeClass, std::move(method), std::move(arguments));
}

// No answer from the host becomes an empty text.
std::string AskHostForText(std::string method) {
    return Host().CallText(HostProtocol::kBridgeClass, std::move(method)).value_or("");
}

// Being noreturn, it lets the bodies below that promise a value end without a return statement.
[[noreturn]] void ThrowNotImplemented(const std::string& operation) {
    throw std::logic_error(operation + " is not implemented on Android");
}

}  // namespace

// --- Adverts

void VexaApplicationAndroidImp::ShowBanner(bool isTop, String tag) {
    if (CanAdsByRemote && CanShowBannerRemote) CallHost("ShowBanner", {isTop, tag});
}

// Passes over CanShowBannerRemote only; CanAdsByRemote still switches it off.
void VexaApplicationAndroidImp::ShowBannerNoRemote(bool isTop) {
    // Wrapped as HostText because a bare char pointer also converts to bool, the kind of the
    // argument beside it.
    if (CanAdsByRemote) CallHost("ShowBanner", {isTop, HostText(kBannerTag)});
}

void VexaApplicationAndroidImp::HideBanner() {
    // Asks neither remote flag, so a banner already up can still be taken down.
    CallHost("HideBanner");
}

bool VexaApplicationAndroidImp::IsInterstitialAdAvailableForTag(String tag) {
    return CanAdsByRemote && AskHost("IsInterstitialAdAvailableForTag", {tag});
}

bool VexaApplicationAndroidImp::IsStaticInterstitialAdAvailableForTag(String tag) {
    return CanAdsByRemote && AskHost("IsStaticInterstitialAdAvailableForTag", {tag});
}

bool VexaApplicationAndroidImp::IsIncentivizedAdAvailableForTag(String tag) {
    return CanAdsByRemote && AskHost("IsIncentivizedAdAvailableForTag", {tag});
}

void VexaApplicationAndroidImp::ShowInterstitialAdForTag(String tag, Action completed) {
    if (!IsInterstitialAdAvailableForTag(tag)) return completed();
    // Subscribed, with the callback stored, before the host is called, so that nothing is missed
    // however soon it answers.
    SubscribeOnce(onDidHideAd, &VexaApplicationAndroidImp::onInterstitialAdDidHideAd);
    _lastCompleteInterstitialAdCallback = std::move(completed);
    CallHost("ShowInterstitialAdForTag", {tag});
}

void VexaApplicationAndroidImp::ShowStaticInterstitialAdForTag(String tag, Action completed) {
    if (!IsStaticInterstitialAdAvailableForTag(tag)) return completed();
    SubscribeOnce(onDidHideAd, &VexaApplicationAndroidImp::onStaticInterstitialAdDidHideAd);
    _lastCompleteStaticInterstitialAdCallback = std::move(completed);
    CallHost("ShowStaticInterstitialAdForTag", {tag});
}

void VexaApplicationAndroidImp::ShowIncentivizedAdForTag(String tag, RewardCallback completed,
                                                         float maxWaitingtimeForRewards) {
    _lastCompleteIncentivizedADCallback = std::move(completed);
    // Set afresh for each advert, since an early result leaves it at 0.
    _DelayCompleted = maxWaitingtimeForRewards;
    SetHasGettedADRewards(false);  // or an advert that never shows would be reported on the strength of the last
    SubscribeOnce(onDidHideAd, &VexaApplicationAndroidImp::onIncentivizedAdDidHideAd);
    SubscribeOnce(onDidCompleteAdRewards, &VexaApplicationAndroidImp::onIncentivizedAdDidCompleted);
    SubscribeOnce(onDidCompleteAdRewardsFailed, &VexaApplicationAndroidImp::onIncentivizedAdDidCompleted);
    // A wait left from an earlier advert would otherwise end this request early, with no result of
    // its own.
    CancelCall(kDelayedReport);
    CallHost("ShowIncentivizedAdForTag", {tag});
}

void VexaApplicationAndroidImp::ShowGifAds(int x, int y, int rotate, float scale) {
    CallHost("ShowGifAds", {x, y, rotate, scale});
}

void VexaApplicationAndroidImp::HideGifAds() {
    CallHost("HideGifAds");
}

// Removing before adding keeps a single subscription however often adverts are requested;
// otherwise one hiding would run the callback twice. This relies on two Binds of the same handler
// comparing equal.
void VexaApplicationAndroidImp::SubscribeOnce(Signal<>& event, Handler handler) {
    event -= Bind(this, handler);
    event += Bind(this, handler);
}

// `completed` is a copy, since it may ask for the next advert.
void VexaApplicationAndroidImp::EndInterstitial(Handler hideHandler, Action completed) {
    // Must come before completed(): if that asks for another advert, the handler is subscribed
    // again, and removing it afterwards would lose the new request's answer.
    onDidHideAd -= Bind(this, hideHandler);
    completed();
}

void VexaApplicationAndroidImp::onInterstitialAdDidHideAd() {
    EndInterstitial(&VexaApplicationAndroidImp::onInterstitialAdDidHideAd, _lastCompleteInterstitialAdCallback);
}

void VexaApplicationAndroidImp::onStaticInterstitialAdDidHideAd() {
    EndInterstitial(&VexaApplicationAndroidImp::onStaticInterstitialAdDidHideAd,
                    _lastCompleteStaticInterstitialAdCallback);
}

// With a limit of 2 and no result yet, this starts a two-second wait; if nothing comes, the reward
// is reported as false, the value set when the advert was requested. With the result already in,
// or a limit of 0, it reports at once. A second hiding during the wait does not restart it.
void VexaApplicationAndroidImp::onIncentivizedAdDidHideAd() {
    if (_DelayCompleted <= 0) {
        onShowIncentivizedAdCompleted();
    } else if (!HasCall(kDelayedReport)) {
        CallLater(kDelayedReport, _DelayCompleted,
                  Bind(this, &VexaApplicationAndroidImp::onShowIncentivizedAdCompleted));
    }
}

// Serves success and failure alike, because the base has set the reward flag before it raises
// either signal.
void VexaApplicationAndroidImp::onIncentivizedAdDidCompleted() {
    if (HasCall(kDelayedReport)) {
        CancelCall(kDelayedReport);
        onShowIncentivizedAdCompleted();
    } else {
        // The advert is still showing, so only note that nothing remains to be awaited; the hiding
        // will then report at once.
        _DelayCompleted = 0;
    }
}

void VexaApplicationAndroidImp::onShowIncentivizedAdCompleted() {
    onDidHideAd -= Bind(this, &VexaApplicationAndroidImp::onIncentivizedAdDidHideAd);
    onDidCompleteAdRewards -= Bind(this, &VexaApplicationAndroidImp::onIncentivizedAdDidCompleted);
    onDidCompleteAdRewardsFailed -= Bind(this, &VexaApplicationAndroidImp::onIncentivizedAdDidCompleted);
    // The stored callback is emptied before it runs, so it runs once, and a new one stored from
    // inside it is kept. The reward flag is read before the call, so a new request cannot change
    // this answer.
    std::exchange(_lastCompleteIncentivizedADCallback, nullptr)(HasGettedADRewards());
}

// --- All else

void VexaApplicationAndroidImp::SendEmail(String subject, String recipients, String emailBody) {
    CallHost("SendEmail", {subject, recipients, emailBody});
}

void VexaApplicationAndroidImp::QuitApp() {
    CallHost("QuitApp");
}

void VexaApplicationAndroidImp::RateByUrl() {
    CallHost("RateByUrl");
}

void VexaApplicationAndroidImp::RateInGame() {
    // Only logs. CanRateInGame is not overridden and stays false.
    Log::Info("未提供内评价");
}

void VexaApplicationAndroidImp::TapticImpact(TapticImpactType type) {
    // A true answer means no vibration here, whatever the function's name suggests.
    const bool switchedOff = VexaUtils::IsOpenVibrateEffect();
    // The type goes as its position, Light 0, Medium 1, Heavy 2, so reordering the enumeration
    // changes what the host receives.
    if (!switchedOff) CallHost("TapticImpact", {static_cast<std::int32_t>(type)});
}

VexaApplication::Channel VexaApplicationAndroidImp::channel() {
    // The position in kChannelNames is cast to Channel, so the list and the enumeration must keep
    // the same order: "OPPO" is lowered to "oppo", found at 2, and becomes Channel::oppo.
    return static_cast<Channel>(ParseChoice(ToLower(AskHostForText("GetChannel")), kChannelNames));
}

std::string VexaApplicationAndroidImp::udid() {
    return AskHostForText("GetUDID");
}

void VexaApplicationAndroidImp::Share(const std::optional<std::string>&, String imagePath) {
    // Only the path is sent; the text is dropped.
    CallHost("Share", {imagePath});
}

void VexaApplicationAndroidImp::FBShareText(String text, String hashTag, ShareCallback shareCallback) {
    // Stored before the call and run by callback_fbShareResult. Text and picture shares use the
    // same slot, so a newer share replaces the older callback.
    mShareCallback = std::move(shareCallback);
    CallHost("FBShareText", {text, hashTag});
}

void VexaApplicationAndroidImp::FBShareImage(String hashTag, String imagePath, ShareCallback shareCallback) {
    mShareCallback = std::move(shareCallback);
    CallHost("FBShareImage", {hashTag, imagePath});
}

// Joins the pairs into one text: level = 3 followed by win = true gives "level,3,win,True".
// Nothing is escaped, so keys and values must hold no commas. Without parameters the text stays
// null.
void VexaApplicationAndroidImp::AnalyticsCustom(String eventName, const OptionalParameters& parameters) {
    HostText text;
    if (parameters) {
        text.emplace();
        for (const auto& [key, value] : *parameters) *text += fmt::format("{},{},", key, TextOf(value));
        // Drops the last comma. An empty set leaves an empty text, on which pop_back would be
        // undefined.
        if (!text->empty()) text->pop_back();
    }
    CallHost("AnalyticsCustom", {eventName, text});
}

void VexaApplicationAndroidImp::AnalyticsCustomSingleParam(String eventName, const AnalyticsValue& parameter) {
    CallHost("AnalyticsCustomSingleParam", {eventName, TextOf(parameter)});
}

void VexaApplicationAndroidImp::UmengLevelStart(String level) {
    CallHost("UmengLevelStart", {level});
}

void VexaApplicationAndroidImp::UmengLevelFail(String level) {
    CallHost("UmengLevelFail", {level});
}

void VexaApplicationAndroidImp::UmengLevelFinish(String level) {
    CallHost("UmengLevelFinish", {level});
}

void VexaApplicationAndroidImp::UmengSetUserLevel(int levelNo) {
    CallHost("UmengSetUserLevel", {levelNo});
}

void VexaApplicationAndroidImp::ReYunTrackEvent(String eventName) {
    CallHost("ReYunTrackEvent", {eventName});
}

void VexaApplicationAndroidImp::Login() {
    CallHost("Login");
}

bool VexaApplicationAndroidImp::leaderboardSupported() {
    return AskHost("IsLeaderboardSupported");
}

void VexaApplicationAndroidImp::ReportScoreToLeaderboard(std::int64_t score, String boardId) {
    // Unlike the base body, this does not check for support or a login first; the host decides.
    CallHost("ReportScoreToLeaderboard", {score, boardId});
}

bool VexaApplicationAndroidImp::ShowLeaderboard() {
    CallHost("ShowLeaderboard");
    // Says whether leaderboards are supported, not whether one opened; the request has gone out
    // either way.
    return leaderboardSupported();
}

bool VexaApplicationAndroidImp::ShowAchievements() {
    // The host's method is spelled in the singular, unlike this one.
    CallHost("ShowAchievement");
    return leaderboardSupported();
}

bool VexaApplicationAndroidImp::ReportAchievement(std::int64_t score, String boardId) {
    CallHost("ReportAchievement", {score, boardId});
    return leaderboardSupported();
}

bool VexaApplicationAndroidImp::IsNeedShowMoreGame() {
    return AskHost("IsNeedShowMoreGame");
}

void VexaApplicationAndroidImp::MoreGameClick() {
    CallHost("MoreGameClick");
}

bool VexaApplicationAndroidImp::FacebookHasAuthorized() {
    ThrowNotImplemented("FacebookHasAuthorized");
}

std::string VexaApplicationAndroidImp::FacebookUserId() {
    ThrowNotImplemented("FacebookUserId");
}

void VexaApplicationAndroidImp::FacebookLogin(LoginCallback) {
    ThrowNotImplemented("FacebookLogin");
}

void VexaApplicationAndroidImp::FacebookLogout() {
    ThrowNotImplemented("FacebookLogout");
}
