// Flying rewards, tips, the sign-in check and adverts.

#include "engine/Engine.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/ui/PanelManager.h"
#include "framework/ui/ParticleSystemTarget.h"
#include "framework/ui/TipsPanel.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/startup/GameApplication.h"
#include "screens/home/SignInPanel.h"

namespace {

constexpr float kFlyTextFade = 0.5f;
// So few would otherwise trickle out one by one.
constexpr int kMostItemsToPrewarm = 2;

// Ties an item type to its particle template and to the sound id handed to the
// ParticleSystemTarget.
struct FlyKind {
    ItemType type;
    const char* path;
    const char* finishSound;
};

// An item type without a row, such as RacketSkin, has no burst: FlyItem returns before it creates
// anything.
constexpr FlyKind kFlyKinds[] = {
    {ItemType::Coin, "UI/Prefabs/drop/coin", "Gold"},
    {ItemType::Strength, "UI/Prefabs/drop/strength", "Tennis"},
    {ItemType::HeadSkin, "UI/Prefabs/drop/HMove", "Gold"},
};

// Success, cancellation and an advert that is not ready share one event name; the "action" and
// "reason" parameters tell them apart.
void ReportRewardedVideo(const AnalyticsParameters& parameters) {
    GameApplication::Instance()->ReportCustomEvent("rewardedVideo", parameters);
}

}  // namespace

void GameHelper::FlyText(const std::string& textStr, const Node& fromTrans, const Node& targetTrans, float flyTime) {
    const Ref<Node> flyer = VexaUtils::Instantiate("UI/Prefabs/FlyText", PanelManager::MainCanvas());
    Text& text = *flyer->Get<Text>();
    text.SetText(textStr);
    flyer->SetPosition(fromTrans.position());
    // The steps run one after another, so a flyTime of 1 keeps the node for 1.5 seconds. The
    // target's position is read once, here: the text flies to where the target is now, even if
    // that moves later.
    Tween::Sequence(flyer)
        .Then(Tween::Move(flyer, targetTrans.position(), flyTime))
        .Then(Tween::Fade(text, 0, kFlyTextFade))
        .ThenCall([flyer] { flyer->Destroy(); });
}

void GameHelper::FlyItem(ItemType type, Ref<Node> fromTrans, Ref<Node> targetTrans, int num) {
    const auto kind = std::ranges::find(kFlyKinds, type, &FlyKind::type);
    if (kind == std::end(kFlyKinds)) return;

    const Ref<Node> burst = VexaUtils::Instantiate(kind->path, fromTrans);
    ParticleSystem& particles = *burst->Get<ParticleSystem>();
    // One particle more than asked for, and at the int limit the sum stays there instead of
    // overflowing. A num of 5 gives 6, used both as the cap and as the rate.
    const int count = SaturatingAdd(num, 1);
    particles.SetMaxParticles(count);
    particles.SetRate(static_cast<float>(count));
    // Tests num and not count, so 2 still prewarms although it makes 3 particles.
    if (num <= kMostItemsToPrewarm) particles.SetPrewarm(true);
    // Without a target the pull and the finish sound keep what the template holds.
    if (targetTrans) {
        ParticleSystemTarget& pull = *burst->Get<ParticleSystemTarget>();
        pull.Target = targetTrans;
        pull.finishSoundId = kind->finishSound;
    }
    // Comes last, so a template kept inactive starts to play only when its count, rate and target
    // are set.
    burst->SetActive(true);
}

void GameHelper::ShowTips(const std::string& tipStr) {
    if (isInTipUI) return;
    const Ref<TipsPanel> tip = PanelManager::Create<TipsPanel>("UI/Prefabs/TipPanel", PanelManager::UpCanvas());
    // Raised only once the panel exists; if Create throws, later tips are not blocked.
    isInTipUI = true;
    tip->InitUI(tipStr);
    // Until this runs, ShowTips returns at its first line, and the text of a further tip is lost
    // rather than queued.
    tip->onCloseCallback = [] { isInTipUI = false; };
}

void GameHelper::ShowTipsByKey(const std::string& stringKey) {
    ShowTips(StringTemplate::Dic().at(stringKey).text);
}

void GameHelper::CheckShowSignPanel() {
    if (!RecordUtil::IsGuideCompleted() || TempDataManager::hasShowSignIn) return;
    // Returning here leaves hasShowSignIn unset, so a run that goes on past midnight can still
    // open the panel on the new day.
    if (IsOneDay(*DateTime::Parse(RecordUtil::GetSignData()), Engine::Get().wallClock())) return;
    SignInPanel::Open();
    TempDataManager::hasShowSignIn = true;
}

void GameHelper::ShowInterAD(Action doneCb) {
    if (TempDataManager::IsNoInterAD() || TempDataManager::hasWatchResultRewardAD) return;
    if (!GameApplication::Instance()->IsInterstitialAdAvailable()) return;
    GameApplication::Instance()->ShowInterstitialAd(std::move(doneCb));
    // Stamped when the show call returns, without waiting for doneCb. The early returns above
    // leave the old time in place.
    TempDataManager::lastShowInterADTime = Engine::Get().wallClock();
}

void GameHelper::ShowRewardAD(ED_Void callback, const std::string& videoType, AnalyticsParameters successParam,
                              const std::string& /*rewardNum*/) {
    if (!GameApplication::Instance()->IsIncentivizedAdAvailable()) {
        // The exchange stores the new type and yields the previous one, so repeated failures of
        // one type are reported once: types A, A, B, A give three reports. A success in between
        // does not reset this, and the tip is requested each time.
        if (std::exchange(lastFailVideoType, videoType) != videoType) {
            const char* network = NameOf(Engine::Get().outside().reachability);
            ReportRewardedVideo({{"action", "fail"}, {"reason", "notready"}, {"network", network}});
        }
        ShowTipsByKey("@1040");
        return;
    }

    successParam.insert(successParam.begin(), {{"type", videoType}, {"action", "ok"}});
    // Both captures are copies, because the result can arrive long after this function has
    // returned.
    GameApplication::Instance()->ShowIncentivizedAd([callback, successParam](bool watched) {
        // An advert closed early sends this one report and gives no reward.
        if (!watched) return ReportRewardedVideo({{"action", "fail"}, {"reason", "cancel"}});
        RewardVideoFinish();
        ReportRewardedVideo(successParam);
        // The reward follows the reports, so a callback that throws cannot keep them from being
        // sent.
        callback();
    });
}

void GameHelper::RewardVideoFinish() {
    GameApplication::Instance()->ReportCustomEvent("rewardedVideoFinish");
    GameApplication::Instance()->ReportCustomEvent("AdImpression");
}
