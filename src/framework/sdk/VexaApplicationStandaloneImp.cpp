/*
 * Answers app-service calls without any advert, share or analytics service behind them. A request
 * becomes a line in the log, and where an advert or a share takes a callback, the callback runs
 * before the method returns. Tagged adverts are available or not by the draw in FlipCoin. The
 * class keeps no state between calls, so the order in which the services are called does not
 * matter here. OnUpdate stands apart from the rest and reloads the scene on a key press.
 */
#include "framework/sdk/VexaApplicationStandaloneImp.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kSecondsPerHour = 3600;
// Indexed by the number of a TapticImpactType, so the names must stand in the order of its
// enumerators, and a new enumerator needs a name here too.
constexpr const char* kImpactNames[] = {"Light", "Medium", "Heavy"};

}  // namespace

// Comparing the draw with 0 splits its two results, 0 and 1, into yes and no. Each call draws
// anew, so two checks in a row for the same tag can disagree.
bool VexaApplicationStandaloneImp::FlipCoin() {
    return Engine::Get().random().Below(0, 2) == 0;
}

// Handing the current scene's own name back to Load restarts whichever scene is open, not a fixed
// first one.
void VexaApplicationStandaloneImp::OnUpdate() {
    if (Engine::Get().input().reloadKeyPressed()) Scene::Get().Load(Scene::Get().name());
}

// Position and tag are left out of the log, so the three ways of asking for a banner leave the
// same line.
void VexaApplicationStandaloneImp::ShowBanner(bool, String) {
    Log::Info("ShowBanner");
}

void VexaApplicationStandaloneImp::HideBanner() {
    Log::Info("HideBanner");
}

// The callback runs inside this call and ahead of the log line. A caller must have its own state
// ready before asking, and whatever the callback logs comes first.
void VexaApplicationStandaloneImp::ShowInterstitialAdForTag(String tag, Action completed) {
    completed();
    Log::Info("ShowInterstitialAd:{}", tag);
}

void VexaApplicationStandaloneImp::ShowInterstitialAdForTag(String tag) {
    if (IsInterstitialAdAvailableForTag(tag)) ShowInterstitialAdForTag(tag, nullptr);
}

void VexaApplicationStandaloneImp::ShowInterstitialAd(Action completed) {
    completed();
    Log::Info("ShowInterstitialAd");
}

void VexaApplicationStandaloneImp::ShowInterstitialAd() {
    if (IsInterstitialAdAvailable()) ShowInterstitialAd(nullptr);
}

void VexaApplicationStandaloneImp::ShowStaticInterstitialAdForTag(String tag, Action completed) {
    completed();
    Log::Info("ShowStaticInterstitialAd:{}", tag);
}

void VexaApplicationStandaloneImp::ShowStaticInterstitialAdForTag(String tag) {
    if (IsStaticInterstitialAdAvailableForTag(tag)) ShowStaticInterstitialAdForTag(tag, nullptr);
}

void VexaApplicationStandaloneImp::ShowStaticInterstitialAd(Action completed) {
    completed();
    Log::Info("ShowStaticInterstitialAd");
}

void VexaApplicationStandaloneImp::ShowStaticInterstitialAd() {
    if (IsStaticInterstitialAdAvailable()) ShowStaticInterstitialAd(nullptr);
}

// The reward is granted at once: completed gets true whatever the tag, and the waiting time plays
// no part.
void VexaApplicationStandaloneImp::ShowIncentivizedAdForTag(String, RewardCallback completed, float) {
    completed(true);
    Log::Info("ShowIncentivizedAd");
}

void VexaApplicationStandaloneImp::ClickNativeAd(String adId) {
    Log::Info("ClickNativeAd:{}", adId);
}

void VexaApplicationStandaloneImp::InitAvidlyAdConfigWithGameAccountId(String gameAccountId, int completeTask,
                                                                       int isPaid, Action) {
    Log::Info("InitAvidlyAdConfigWithGameAccountId:  gameAccountId:{}  completeTask:{}  isPaid:{} ", gameAccountId,
              completeTask, isPaid);
}

void VexaApplicationStandaloneImp::SendEmail(String subject, String recipients, String emailBody) {
    Log::Info("SendEmail: subject:{}  recipients:{} emailBody:{}", subject, recipients, emailBody);
}

// Logs and returns, so the program runs on and code after the call is still reached.
void VexaApplicationStandaloneImp::QuitApp() {
    Log::Info("QuitApp");
}

void VexaApplicationStandaloneImp::TapticImpact(TapticImpactType type) {
    Log::Info("vibire:{}", kImpactNames[static_cast<int>(type)]);
}

void VexaApplicationStandaloneImp::Share(const std::optional<std::string>& text, String imagePath) {
    Log::Info("{} -  {}", text.value_or(""), imagePath);
}

// The log line comes before the callback here, the other way round from the adverts; FBShareImage
// keeps the same order.
void VexaApplicationStandaloneImp::FBShareText(String text, String hashTag, ShareCallback shareCallback) {
    Log::Info("FBShareText: {} -  {}", text, hashTag);
    shareCallback("1");
}

void VexaApplicationStandaloneImp::FBShareImage(String hashTag, String imagePath, ShareCallback shareCallback) {
    Log::Info("FBShareImage: {} -  {}", hashTag, imagePath);
    shareCallback("1");
}

void VexaApplicationStandaloneImp::AnalyticsCustom(String eventName, const OptionalParameters& parameters) {
    std::string entries;
    // Absent parameters count as an empty set, so the event is still logged, with nothing after
    // the last colon. The loop keeps the temporary from value_or alive until it ends.
    for (const auto& [key, value] : parameters.value_or(AnalyticsParameters())) {
        // Each pair ends in a space: a key "level" whose value reads 3 adds "level:3 ".
        entries += fmt::format("{}:{} ", key, TextOf(value));
    }
    Log::Info("通用统计:{} : {}", eventName, entries);
}

void VexaApplicationStandaloneImp::AnalyticsCustom(String eventName, String key, const AnalyticsValue& value) {
    Log::Info("通用统计:{} key:{} value:{}", eventName, key, TextOf(value));
}

void VexaApplicationStandaloneImp::AnalyticsCustom(String eventName) {
    Log::Info("通用统计:{}", eventName);
}

// Logs the event's name alone; the parameters are accepted but do not show up in the log.
void VexaApplicationStandaloneImp::KochavaCustomEvent(String eventName, const OptionalParameters&) {
    Log::Info("KochavaCustomEvent:{}", eventName);
}

void VexaApplicationStandaloneImp::KochavaAdViewEvent(String value) {
    Log::Info("KochavaAdViewEvent:{}", value);
}

void VexaApplicationStandaloneImp::RegisterLocalNotification() {
    Log::Info("RegisterLocalNotification");
}

void VexaApplicationStandaloneImp::AddLocalNotification(String notifiText, int waitSecond) {
    // Whole-number division drops the rest of the hour: 5400 seconds are logged as 1h, and 1800 as
    // 0h.
    Log::Info("AddLocalNotification:{}  wait:{}h", notifiText, waitSecond / kSecondsPerHour);
}

void VexaApplicationStandaloneImp::ClearAllLocalNotifications() {
    Log::Info("ClearAllLocalNotifications");
}
