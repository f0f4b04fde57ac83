// VexaApplication: the receivers of the host's messages.

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Registry.h"
#include "framework/sdk/VexaApplication.h"

namespace {

// Both the stored key and the analytics event.
constexpr const char* kNotifyResult = "regNotifyResult";

}  // namespace

// Ties each text name to a private receiver. The names are the host's side of the agreement: a
// method may be renamed freely, but its text must stay as the host sends it, and a new message
// needs an entry here.
void VexaApplication::Describe(TypeBuilder<VexaApplication>& type) {
    type.Receiver("callback_bannerWasClicked", &VexaApplication::callback_bannerWasClicked);
    type.Receiver("callback_didCompleteAdWithTag", &VexaApplication::callback_didCompleteAdWithTag);
    type.Receiver("callback_didFailToCompleteAdWithTag", &VexaApplication::callback_didFailToCompleteAdWithTag);
    type.Receiver("callback_didShowAdWithTag", &VexaApplication::callback_didShowAdWithTag);
    type.Receiver("callback_didHideAdWithTag", &VexaApplication::callback_didHideAdWithTag);
    type.Receiver("callback_didClickAdWithTag", &VexaApplication::callback_didClickAdWithTag);
    type.Receiver("callback_fbShareResult", &VexaApplication::callback_fbShareResult);
    type.Receiver("callback_completeFacebookLogin", &VexaApplication::callback_completeFacebookLogin);
    type.Receiver("callback_failedFacebookLogin", &VexaApplication::callback_failedFacebookLogin);
    type.Receiver("callback_didInstallShortcut", &VexaApplication::callback_didInstallShortcut);
    type.Receiver("callback_registerNotificationResult", &VexaApplication::callback_registerNotificationResult);
    type.Receiver("callback_registerNotification_launch", &VexaApplication::callback_registerNotification_launch);
}

void VexaApplication::callback_bannerWasClicked(String tag) {
    Log::Info("NAV-callback_bannerWasClicked{}", tag);
    onBannerWasClicked();
}

void VexaApplication::callback_didCompleteAdWithTag(String tag) {
    Log::Info("NAV-callback_didCompleteAdWithTag{}", tag);
    // Set before the signal, because a handler may report the reward at once by reading
    // HasGettedADRewards().
    _hasGettedADRewards = true;
    onDidCompleteAdRewards();
}

void VexaApplication::callback_didFailToCompleteAdWithTag(String tag) {
    Log::Info("NAV-callback_didFailToCompleteAdWithTag{}", tag);
    _hasGettedADRewards = false;
    onDidCompleteAdRewardsFailed();
}

void VexaApplication::callback_didShowAdWithTag(String tag) {
    Log::Info("NAV-callback_didShowAdWithTag{}", tag);
    // Clears what the previous advert left, so the flag speaks only for the one now showing.
    _hasGettedADRewards = false;
    AudioListener::SetVolume(0);
    onDidShowAd();
}

void VexaApplication::callback_didHideAdWithTag(String tag) {
    Log::Info("NAV-callback_didHideAdWithTag{}", tag);
    // Back to full volume, not to an earlier level. It comes before the signal so that callbacks
    // run by the hiding find the sound on and may set a volume of their own.
    AudioListener::SetVolume(1);
    onDidHideAd();
}

void VexaApplication::callback_didClickAdWithTag(String tag) {
    Log::Info("NAV-callback_didClickAdWithTag{}", tag);
    onADWasClicked();
}

void VexaApplication::callback_fbShareResult(String result) {
    Log::Info("callback_fbShareResult :{}", result);
    const ShareCallback callback = mShareCallback;  // it may share again
    callback(result);
}

void VexaApplication::callback_completeFacebookLogin(String userId) {
    Log::Info("NAV-callback_completeFacebookLogin");
    onFacebookLogin(true, userId);
}

void VexaApplication::callback_failedFacebookLogin() {
    Log::Info("NAV-callback_failedFacebookLogin");
    // Success and failure share one signal, so listeners must check the flag before they use the
    // id, which is empty here.
    onFacebookLogin(false, "");
}

void VexaApplication::callback_didInstallShortcut() {
    onInstallShortcutSuccess();
}

void VexaApplication::callback_registerNotificationResult(String result) {
    SaveStore& store = Engine::Get().store();
    // Only the first proper answer counts. Any other text is ignored without being stored, so a
    // later "1" or "0" is still taken.
    if (store.Has(kNotifyResult) || (result != "1" && result != "0")) return;
    const bool allowed = result == "1";
    // Sent as a boolean, which reaches the Android host as "result,True" or "result,False".
    ReportCustomEvent(kNotifyResult, "result", allowed);
    // The check above asks whether the key exists, not what it holds, so a stored 0 also stops
    // further reports.
    store.SetInt(kNotifyResult, allowed ? 1 : 0);
}

void VexaApplication::callback_registerNotification_launch() {
    // Reported for every such message, with no stored mark. The spelling is the event's name, and
    // changing it would start a separate event.
    ReportCustomEvent("regNotifyLanuch");
}
