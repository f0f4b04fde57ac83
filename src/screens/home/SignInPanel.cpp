/*
 * Signs the player in when the panel opens on a new day, grants that day's reward from a seven-day
 * table and offers an advert for a further grant. SuperOnStart draws the state before signing;
 * after a delay, SignInAuto stores the new day, redraws with the stamp animation and pays. The
 * cells, the stamps and the payment all go by signNum. A watched advert pays through the same
 * GrantDay, with or without the panel.
 */
#include "screens/home/SignInPanel.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/Tables.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/PanelManager.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/GameHelper.h"
#include "game/record/RecordUtil.h"
#include "screens/common/Payout.h"
#include "screens/home/TopPanel.h"

namespace {

constexpr int kDays = 7;
constexpr int kAdvertRatio = 2;

// The table's numbering of rewards
enum RewardType { kGold, kStrength, kRacket, kHead };

constexpr float kFadeInTime = 0.2f;
constexpr float kShakeTime = 0.3f;
constexpr float kShakeRandomness = 90;
constexpr Vec3 kCellShake{0, 0, 30}, kStampShake{0, 0, -20};
constexpr int kCellVibrato = 10, kStampVibrato = 30;
constexpr float kStampStartScale = 1.5f;
constexpr float kStampTime = 0.3f;

// The gold that stands in for a skin that the player owns already; 0 for any other reward.
int GoldInPlaceOfSkin(const SignInTemplate& row) {
    if (row.type == kRacket && RecordUtil::Contains(RecordUtil::ownRacketSkinIds, row.id)) {
        return RacketSkinTemplate::Dic().at(row.id).price;
    }
    if (row.type == kHead && RecordUtil::Contains(RecordUtil::ownHeadSkinIds, row.id)) {
        return HeadSkinTemplate::Dic().at(row.id).price;
    }
    return 0;
}

// Types other than gold and strength pay nothing here, so a skin has to be handled before this
// call.
void Pay(int type, int amount, Ref<Node> from) {
    if (type == kGold) Payout::Credit(ItemType::Coin, amount, from);
    if (type == kStrength) Payout::Credit(ItemType::Strength, amount, from);
}

void GrantDay(int day, int ratio, Ref<Node> from) {
    const SignInTemplate* row = SignInTemplate::Tem(day);
    if (!row) return;
    // A skin already owned turns into gold: a price of 500 at a ratio of 2 pays 1000. A new skin
    // is given as it is, and the ratio does not apply to it.
    if (const int price = GoldInPlaceOfSkin(*row); price > 0) {
        Pay(kGold, price * ratio, from);
    } else if (row->type == kRacket) {
        RecordUtil::GetNewRacketSkin(row->id);
    } else if (row->type == kHead) {
        RecordUtil::GetNewHeadSkin(row->id);
    } else {
        Pay(row->type, row->num * ratio, from);
    }
    Pay(row->extraType, row->extraNum * ratio, from);
}

Image& ShowSprite(Node& group, std::string_view name, const std::string& sprite) {
    Image& image = *group.FindBelow(name)->Get<Image>();
    image.SetSprite(UGUIAtlas::GetSprite(AtlasType::Icon, sprite));
    return image;
}

void ShowNumber(Node& group, int number) {
    group.FindBelow("Number")->Get<Text>()->SetText(std::to_string(number));
}

void ShowLastDayRewards(Node& cell, const SignInTemplate& row) {
    // "ico" and "Number" are looked up within item1 and item2 separately, as both groups use the
    // same names.
    Node& main = *cell.FindBelow("item1");
    const int price = GoldInPlaceOfSkin(row);
    ShowSprite(main, "ico", price > 0 ? "gold03" : row.icon).SetNativeSize();
    ShowNumber(main, price);
    main.FindBelow("Number")->SetActive(price > 0);

    Node& extra = *cell.FindBelow("item2");
    ShowSprite(extra, "ico", row.extraIcon);
    ShowNumber(extra, row.extraNum);
}

void PressStamp(Node& stamp) {
    stamp.SetActive(true);
    // The stamp starts at a scale of 1.5, shrinks to 1 in 0.3 s and then shakes for another 0.3 s.
    stamp.SetLocalScale(Vec3(kStampStartScale));
    Tween::Sequence(stamp)
        .Then(Tween::Scale(stamp, 1, kStampTime))
        .Then(Tween::ShakeRotation(stamp, kStampShake, kShakeTime, kStampVibrato, kShakeRandomness));
}

}  // namespace

void SignInPanel::Open() {
    PanelManager::Create<SignInPanel>("UI/Prefabs/SignInPanel", PanelManager::MainCanvas(), {}, CloseType::FadeIn,
                                      kFadeInTime);
}

void SignInPanel::SuperOnStart() {
    CustomButton::On(*ccReturn, Bind(this, &SignInPanel::OnCloseClick));
    today = Engine::Get().wallClock();
    signNum = RecordUtil::GetSignNum();
    signData = *DateTime::Parse(RecordUtil::GetSignData());

    if (GameHelper::IsOneDay(signData, today)) {
        ccads->SetActive(false);
    } else {
        Log::Info("lastSign==={0},today===={1}", signData.ToString(), today.ToString());
        // A full count starts over: 7 is cleared, while 6 is kept and becomes 7 when SignInAuto
        // runs. Missed days do not clear it here.
        if (NeedClean()) {
            Engine::Get().store().Remove("signNum");
            Engine::Get().store().Remove("signData");
        }
        // Read again because the removal may have changed it.
        signNum = RecordUtil::GetSignNum();
        // Out of reach until the sign-in is made, so the panel cannot be left by this button
        // halfway.
        ccReturn->SetActive(false);
        // The advert doubles today's reward, so it answers only once today is signed.
        StartRoutine(GameHelper::DelayToInvokeDoShort([this] {
            SignInAuto();
            ccReturn->SetActive(true);
            CustomButton::On(*ccads, Bind(this, &SignInPanel::OnExtraRewardClick));
        }));
    }
    RefreshView(false);

    // The rewards fly to the top bar, so it must not be dimmed.
    TopPanel::Instance->node().MoveToLast();
    // OnCloseClick turns this back on; another way of closing the panel would have to do the same.
    TopPanel::Instance->SetCombatInfoVisable(false);
}

bool SignInPanel::NeedClean() {
    signNum = RecordUtil::GetSignNum();
    return signNum >= kDays;
}

void SignInPanel::RefreshView(bool haveSignInAnim) {
    if (GameHelper::IsOneDay(signData, today) && ADGetDone) ccads->SetActive(false);
    signInGoList.clear();
    for (int day = 1; day <= kDays; ++day) {
        const SignInTemplate& row = SignInTemplate::Dic().at(std::to_string(day));
        Node& cell = *node().FindBelow(fmt::format("day0{}", day));
        signInGoList.push_back(cell);
        cell.FindBelow("day")->Get<Text>()->SetText(StringTemplate::Dic().at(row.title).text);
        if (day == kDays) {
            ShowLastDayRewards(cell, row);
        } else {
            ShowSprite(cell, "ico", row.icon);
            ShowNumber(cell, row.num);
        }
        ShowDayState(cell, day, haveSignInAnim);
    }
}

void SignInPanel::ShowDayState(Node& cell, int day, bool haveSignInAnim) {
    // At a signNum of 3, days 1 and 2 get bg1, day 3 gets bg3 and days 4 to 7 get bg2.
    Image& background = ShowSprite(cell, "bg", day < signNum ? "bg1" : day == signNum ? "bg3" : "bg2");
    const Ref<Node> stamp = cell.FindBelow("get");
    // Today's stamp is still hidden at this point, as the first draw ran with the old signNum;
    // PressStamp shows it after the delay.
    if (day == signNum && haveSignInAnim) {
        Tween::ShakeRotation(background.node(), kCellShake, kShakeTime, kCellVibrato, kShakeRandomness);
        StartRoutine(GameHelper::DelayToInvokeDoNormal([stamp] { PressStamp(*stamp); }));
    } else {
        stamp->SetActive(day <= signNum);
    }
}

void SignInPanel::SignInAuto() {
    signData = today;
    RecordUtil::SetSignData(today);
    RecordUtil::SetSignNum(++signNum);
    // Needs the date and count set above, and has to come before the payment, which looks up
    // today's cell in the list that this refills.
    RefreshView(true);
    SignInSuccess(1);
}

void SignInPanel::SignInSuccess(int ratio) {
    // Guards the index below: day 1 is cell 0 and day 7 is cell 6, and a count outside that range
    // pays nothing.
    if (signNum < 1 || signNum > kDays) return;
    ccFlights->SetPosition(signInGoList[static_cast<std::size_t>(signNum - 1)]->position());
    GrantDay(signNum, ratio, ccFlights);
}

void SignInPanel::OnExtraRewardClick() {
    const auto onWatched = [panel = Ref<SignInPanel>(this)] {
        // Without the panel the day comes from the record, and there is no node for the reward to
        // start from.
        if (!panel) return GrantDay(RecordUtil::GetSignNum(), kAdvertRatio, nullptr);
        panel->ADGetDone = true;
        panel->SignInSuccess(kAdvertRatio);
        panel->ccads->SetActive(false);
    };
    GameHelper::ShowRewardAD(onWatched, "signIn");
}

void SignInPanel::OnCloseClick() {
    TopPanel::Instance->SetCombatInfoVisable(true);
    FadeOutAndDestroy();
}
