/*
 * Holds the shared bodies behind the platform facade: waking publishes the object as current() and
 * gives its node the name from the host protocol. Shorter overloads fill in defaults and pass on
 * to the longest virtual form, which an implementation overrides. Pictures become a file path on
 * the way, and single analytics pairs become a parameter set. Reminder times are worked out here
 * from the wall clock and handed to AddLocalNotification as seconds to wait. The leaderboard and
 * achievement calls go ahead only when CanUseGameServices agrees.
 */
#include "framework/sdk/VexaApplication.h"

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/HostProtocol.h"
#include "engine/platform/Social.h"
#include "engine/render/Texture.h"
#include "framework/sound/Sound2D.h"
#include "framework/sound/Sound3D.h"
#include "framework/util/BriskUtils.h"

namespace {

// Seconds to wait for a reward result when the caller gives no limit.
constexpr float kRewardWaitingTime = 2;

// The hours of the day at which reminders may come, and the times of the two series of three.
constexpr int kFirstWakingHour = 6;
// Inclusive: 22:59 still counts as waking time. It is also the hour to which a night-time reminder
// is moved.
constexpr int kLastWakingHour = 22;
// Fractions of an hour: 12.25 is 12:15, and 18.25 below is 18:15.
constexpr double kLunchHour = 12.25;
constexpr double kEveningHour = 18.25;

Social& GameServices() {
    return *Engine::Get().outside().social;
}

// One file name serves both Share and FBShareImage, so the returned path holds this picture only
// until the next one is written.
std::string WriteShareImage(const Texture& image) {
    const std::string path = BriskUtils::PersistentPath("temp_share_image.png");
    ReplaceFile(path, image.EncodePng());
    return path;
}

}  // namespace

void VexaApplication::OnWake() {
    sCurrent = this;
    node().SetName(HostProtocol::kApplicationObject);
    node().Add<Sound2D>();
    node().Add<Sound3D>();
    InitRemoteSetting();
    node().KeepAcrossScenes();
}

void VexaApplication::InitRemoteSetting() {
    const RemoteSettings& settings = Engine::Get().outside().remoteSettings;
    // The fallbacks match the field initialisers: with no remote value, banners stay off while
    // adverts as a whole stay on.
    CanShowBannerRemote = settings.GetBool("EnableBanner", false);
    CanAdsByRemote = settings.GetBool("CanAdsByRemote", true);
}

void VexaApplication::ShowIncentivizedAdForTag(String tag, RewardCallback completed) {
    ShowIncentivizedAdForTag(tag, std::move(completed), kRewardWaitingTime);
}

void VexaApplication::ShowIncentivizedAd(RewardCallback completed, float maxWaitingtimeForRewards) {
    ShowIncentivizedAdForTag("", std::move(completed), maxWaitingtimeForRewards);
}

void VexaApplication::Share(const std::optional<std::string>& text, const Texture& image) {
    Share(text, WriteShareImage(image));
}

void VexaApplication::FBShareImage(String hashTag, const Texture& image, ShareCallback shareCallback) {
    FBShareImage(hashTag, WriteShareImage(image), std::move(shareCallback));
}

void VexaApplication::ReportCustomEvent(String eventName, const AnalyticsParameters& parameters) {
    Report(eventName, parameters);
}

void VexaApplication::ReportCustomEvent(String eventName, String key, const AnalyticsValue& value) {
    Report(eventName, AnalyticsParameters{{key, value}});
}

void VexaApplication::ReportCustomEvent(String eventName) {
    // No parameters is not the same as an empty set: the Android implementation sends a null text
    // for the first and an empty text for the second.
    Report(eventName, std::nullopt);
}

void VexaApplication::Report(String eventName, const OptionalParameters& parameters) {
    Engine::Get().outside().analytics->CustomEvent(eventName, parameters);
    AnalyticsCustom(eventName, parameters);
}

void VexaApplication::AnalyticsCustom(String eventName, String key, const AnalyticsValue& value) {
    AnalyticsCustom(eventName, AnalyticsParameters{{key, value}});
}

void VexaApplication::KochavaCustomEvent(String eventName, String key, const AnalyticsValue& value) {
    KochavaCustomEvent(eventName, AnalyticsParameters{{key, value}});
}

// The visit picks the overload for the alternative held, so a new alternative in AnalyticsValue
// needs its own overload here.
std::string VexaApplication::TextOf(const AnalyticsValue& value) {
    struct Writer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        // Gives the shortest text that reads back as the same number: 0.1 becomes "0.1", where
        // std::to_string would give "0.100000".
        std::string operator()(double number) const { return fmt::format("{}", number); }
        std::string operator()(String text) const { return text; }
    };
    return std::visit(Writer(), value);
}

void VexaApplication::AddCommonLocalNotifications(String morrowMsg, String day357Msg, String day468Msg) {
    // Read once, so that all the waits are measured from the same moment.
    const DateTime now = Engine::Get().wallClock();
    const auto remind = [&](String message, DateTime moment) {
        AddLocalNotification(BriskUtils::GetRandomString(message), TruncateToInt((moment - now).totalSeconds()));
    };
    // The small hours still count as the day before.
    const DateTime tomorrow = now.date().AddDays(now.hour() < kFirstWakingHour ? 0 : 1);
    const bool isNight = now.hour() < kFirstWakingHour || now.hour() > kLastWakingHour;

    // At 15:00 on the 10th this is 15:00 on the 11th. At 23:30 on the 10th it is 22:00 on the
    // 11th, 81000 seconds away; at 02:00 on the 10th it is 22:00 that same day, 72000 seconds
    // away.
    remind(morrowMsg, isNight ? tomorrow.AddHours(kLastWakingHour) : now.AddDays(1));
    // Counted from `tomorrow`: if that is the 11th, these fall on the 12th, 14th and 16th, and the
    // evening ones on the 13th, 15th and 17th.
    for (const int days : {1, 3, 5}) remind(day357Msg, tomorrow.AddDays(days).AddHours(kLunchHour));
    for (const int days : {2, 4, 6}) remind(day468Msg, tomorrow.AddDays(days).AddHours(kEveningHour));
}

void VexaApplication::Login() {
    GameServices().Authenticate(nullptr);
}

// Support is asked first, so where leaderboardSupported() is false the services are not consulted.
// Login() passes no callback; its outcome shows only here, through authenticated().
bool VexaApplication::CanUseGameServices() {
    return leaderboardSupported() && GameServices().authenticated();
}

void VexaApplication::ReportScoreToLeaderboard(std::int64_t score, String boardId) {
    if (CanUseGameServices()) GameServices().ReportScore(score, boardId, nullptr);
}

bool VexaApplication::ShowLeaderboard() {
    if (!CanUseGameServices()) return false;
    GameServices().ShowLeaderboard();
    return true;
}

bool VexaApplication::ShowAchievements() {
    if (!CanUseGameServices()) return false;
    GameServices().ShowAchievements();
    return true;
}

bool VexaApplication::ReportAchievement(std::int64_t score, String boardId) {
    if (!CanUseGameServices()) return false;
    // The score goes on as the progress value. With no callback given, the true below means that
    // the request was made, not that it was accepted.
    GameServices().ReportProgress(boardId, static_cast<double>(score), nullptr);
    return true;
}

void VexaApplication::OnMiniMoreGameClick(String url) {
    Log::Info("OnMiniMoreGameClick:{}", url);
}
