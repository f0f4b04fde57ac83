/*
 * Carries a win from the winning frame to the way home. KeepTheWin stores the strength, the
 * experience and any gift as owed entries, so that they outlast a game that ends early. InitUI
 * later grants the experience, presents the strength and builds the gift track. The strength is
 * paid singly by the return button or doubled by a watched advert, and both routes end in Leave.
 */
#include "screens/match/WinPanel.h"

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/platform/SaveStore.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/PanelManager.h"
#include "framework/util/VexaUtils.h"
#include "game/GameHelper.h"
#include "game/record/ConstValue.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/Saved.h"
#include "game/record/TempDataManager.h"
#include "game/startup/GameApplication.h"
#include "screens/common/Payout.h"
#include "screens/match/GiftPanel.h"

namespace {

constexpr float kGiftOpenDelay = 1, kGiftBoxDelay = 0.5f;
constexpr int kPercent = 100;

// The experience of a win waits here from the winning frame until it is granted.
constexpr const char* kOwedExperience = "owedVictoryExp";

void MarkNewestWin(Animator& slot) {
    slot.Play("getIn");
    SampleSound2D::PlayEffect("increase");
    GameApplication::Instance()->TapticImpact(TapticImpactType::Heavy);
}

// The gift is drawn with the win that fills the track, and waits in the save until it is taken.
void OweGift() {
    // Draws below the tuned share stop here: a share of 20 leaves the box empty on the draws 0 to
    // 19. Nothing is then owed, and OwedGift later returns an empty list.
    const GameSetting& setting = GameSetting::Instance();
    // No skin is given away: the share that the tuning sets aside for one leaves the box empty.
    if (static_cast<float>(BriskUtils::RandomInt(0, kPercent - 1)) < setting.resultGetSkinProb) return;
    Payout::Owe(Payout::kGiftGold, BriskUtils::RandomInt(setting.resultGetMinCoin, setting.resultGetMaxCoin));
    Payout::Owe(Payout::kGiftStrength,
                BriskUtils::RandomInt(setting.resultGetMinStrength, setting.resultGetMaxStrength));
}

// Read back from the save and not handed over by OweGift, so the entries there are the one source
// of what the box shows. A kind that is not owed is left out.
std::vector<RewardInfo> OwedGift() {
    std::vector<RewardInfo> gift;
    for (const auto& [key, type] :
         {std::pair{Payout::kGiftGold, ItemType::Coin}, std::pair{Payout::kGiftStrength, ItemType::Strength}}) {
        if (const std::optional<int> amount = Payout::Owed(key)) gift.push_back({type, std::to_string(*amount)});
    }
    return gift;
}

// The first test matters when the tuning gives no track: 0 wins against a need of 0 would
// otherwise count as full.
bool IsTrackFull() {
    return RecordUtil::resultRewardRoundTimes > 0 &&
           RecordUtil::playRoundWinTimes >= RecordUtil::resultRewardRoundTimes;
}

}  // namespace

void WinPanel::KeepTheWin() {
    // Counted first, because IsTrackFull below has to see this win. With a need of 5, the fifth
    // win is the one that draws the gift.
    RecordUtil::AddPlayWinRoundTimes();
    Payout::Owe(Payout::kVictoryStrength, EarnedStrength());
    Payout::Owe(kOwedExperience, RecordUtil::GetEnemyExp());
    if (IsTrackFull()) OweGift();
}

void WinPanel::GrantExperience() {
    const std::optional<int> experience = Payout::Owed(kOwedExperience);
    if (!experience) return;
    // Removing the entry is what makes a second call grant nothing, so the start-up and the
    // victory screen can both call this.
    Engine::Get().store().Remove(kOwedExperience);
    if (RecordUtil::AddExp(*experience)) {
        const int elapsed = TruncateToInt(GameHelper::GetTimeSpanSecondByNow(RecordUtil::s_start_game_time));
        const int total = Saved::AddTo(ConstValue::Analysis_TotalGameTime, elapsed);
        GameApplication::Instance()->ReportCustomEvent(
            "LevelUp", {{"totalGameTime", total}, {"totalOnLineGameTimes", RecordUtil::OnLineGameTimes}});
    }
    // In the same commit as the owed entry's removal
    RecordUtil::SaveExpAndLevel();
}

void WinPanel::InitUI() {
    ShowEarnings(Payout::kVictoryStrength);
    ccReturn->SetActive(false);
    CustomButton::On(*ccReturn, Bind(this, &WinPanel::OnReturnClick));
    CustomButton::On(*ccads, Bind(this, &WinPanel::OnAdsClick));
    // Has to come before ShowTopBar, which refreshes the experience and level on display and would
    // otherwise show the old ones.
    GrantExperience();
    ShowTopBar();
    StartRoutine(GameHelper::DelayToInvokeDoTinyShort([this] { ShowRewardGift(); }));
    // Both ways out open together. The advert button is not hidden before this, but OnAdsClick
    // ignores it until the flag is set.
    StartRoutine(GameHelper::DelayToInvokeDoLong([this] {
        ccReturn->SetActive(true);
        _enableGetDouble = true;
    }));
}

void WinPanel::OnReturnClick() {
    if (isLeaving()) return;
    rewardStrength->Pay(false, ccstrength);
    Leave();
}

void WinPanel::OnAdsClick() {
    if (!_enableGetDouble || isLeaving()) return;
    // The callback holds its own share of the reward and does not reach it through the panel, so
    // the payment does not depend on the panel still being there when the advert ends.
    const auto watched = [reward = rewardStrength, from = ccstrength.Get(), show = Bind(this, &WinPanel::OnDoubled)] {
        TempDataManager::hasWatchResultRewardAD = true;
        TempDataManager::lastShowInterADTime = Engine::Get().wallClock();
        reward->Pay(true, from);
        show();
    };
    GameHelper::ShowRewardAD(watched, "winDouble");
}

void WinPanel::OnDoubled() {
    ShowDoubled(*ccstrength);
    Leave();
}

void WinPanel::Leave() {
    // The return button and the advert can both get here; only the first starts the exit, so the
    // panel closes and goes home once.
    if (!BeginLeaving()) return;
    HideButtons();
    StartRoutine(GameHelper::DelayToInvokeDoLong([this] { PlayExit("WinPanel_out"); }));
}

void WinPanel::ShowRewardGift() {
    const int wins = RecordUtil::playRoundWinTimes;
    const int need = RecordUtil::resultRewardRoundTimes;
    Ref<Animator> slot;
    // With 3 wins and a need of 5, slots 0 and 1 play "giftIdle02" at once, slot 2 is marked after
    // a delay, and slots 3 and 4 stay as the prefab has them. The variable keeps the last slot
    // after the loop, since that one is the gift.
    for (int i = 0; i < need; ++i) {
        slot = VexaUtils::Instantiate("UI/Prefabs/WinRewardItem", ccreward)->Get<Animator>();
        if (i == wins - 1) {
            // Captured by value, because the loop moves the variable on to later slots before the
            // delay is over.
            StartRoutine(GameHelper::DelayToInvokeDoNormal([slot] { MarkNewestWin(*slot); }));
        } else if (i < wins) {
            slot->Play("giftIdle02");
        }
    }
    // No slot was made when the need is 0 or less, so there is no gift to show.
    if (!slot) return;
    slot->Play("giftIdle");
    if (IsTrackFull()) StartRoutine(OpenGift(slot));
}

// The slot is taken by value, since the coroutine goes on running after the call that started it
// has returned.
Routine WinPanel::OpenGift(Ref<Animator> giftSlot) {
    co_await Seconds{kGiftOpenDelay};
    giftSlot->Play("giftOpen");
    co_await Seconds{kGiftBoxDelay};
    PanelManager::Create<GiftPanel>("UI/Prefabs/GiftPanel", PanelManager::MainCanvas())->InitUI(OwedGift());
}
