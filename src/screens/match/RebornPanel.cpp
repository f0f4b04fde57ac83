/*
 * Runs a ten-second offer that ends in one of two callbacks. Two clocks run side by side: _allTime
 * decides when the offer lapses, while _countTime is the number on show, stepped about once a
 * second. A tap on the panel brings both down to the next whole number. Declining, running out of
 * time and watching the advert all end in Decide, whose flag lets only the first of them through.
 */
#include "screens/match/RebornPanel.h"

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/AnimationEventCallback.h"
#include "framework/ui/CustomButton.h"
#include "game/GameHelper.h"
#include "game/record/TempDataManager.h"
#include "screens/common/Showcase.h"

void RebornPanel::SuperOnStart() {
    CustomButton::On(*ccbtn_Ads, Bind(this, &RebornPanel::OnRebornBtnClick));
    CustomButton::On(*ccbtn_No, Bind(this, &RebornPanel::OnReturnBtnClick));
    ShowAward();
    StartRoutine(GameHelper::DelayToInvokeDoNormal([this] { BeginCounting(); }));
    // A timed step does not write the number itself: it plays the mask animation, whose event
    // calls ShowCount at the moment set in the clip.
    cctx_mask_time->Get<AnimationEventCallback>()->onAnimationEventCallback = Bind(this, &RebornPanel::ShowCount);
}

void RebornPanel::ShowAward() {
    ccaward->SetActive(GameHelper::EnemyWearsNewHead());
    if (!ccaward->activeSelf()) return;
    Showcase::PlaceHead(TempDataManager::enemyUseHeadSkinId, *ccHeadStand);
    Showcase::KeepTurning(*ccmodel);
}

void RebornPanel::BeginCounting() {
    // The player may decline before the opening delay is over; without this check the clock would
    // start on a closing panel.
    if (_isDecided) return;
    _updateTime = true;
    CustomButton::On(*ccPanel, Bind(this, &RebornPanel::OnPanelClick)).NeedClickScale = false;
}

void RebornPanel::OnUpdate() {
    if (!_updateTime) return;
    _allTime -= Time::delta();
    if (_allTime <= 0) {
        _allTime = 0;
        OnReturnBtnClick();
    }
    _secondCheckTime += Time::delta();
    if (_secondCheckTime >= 1) {
        _secondCheckTime = 0;
        SecondCount(false);
    }
}

void RebornPanel::SecondCount(bool forceChange) {
    if (_countTime <= 0) return;
    --_countTime;
    // The first step goes from 10 to 9 and so plays "time_9". A segment that the template lacks is
    // skipped.
    if (const Ref<Node> segment = cctimeDown->FindChild("time_" + std::to_string(_countTime))) {
        segment->Get<Animator>()->Play("time");
    }
    // With 7.4 seconds left and 8 on show, a tap leaves 7 on show and exactly 7 seconds, so number
    // and time-out agree again.
    if (forceChange) {
        ShowCount();
        _secondCheckTime = 0;
        _allTime = static_cast<float>(_countTime);
    }
    cctx_mask_time->Get<Animator>()->Play("tx_mask_time_X");
    SampleSound2D::PlayEffect("CountDown");
}

void RebornPanel::ShowCount() {
    cctx_mask_time->Get<Text>()->SetText(std::to_string(_countTime));
}

void RebornPanel::OnPanelClick() {
    if (_isDecided || _allTime <= 0) return;
    --_allTime;
    SecondCount(true);
}

void RebornPanel::OnRebornBtnClick() {
    // Asking for the advert decides nothing yet. Decide runs from the callback, and does nothing
    // if the offer has been settled meanwhile.
    if (!_isDecided) GameHelper::ShowRewardAD(Bind(this, [this] { Decide(true); }), "reborn");
}

void RebornPanel::OnReturnBtnClick() {
    Decide(false);
}

void RebornPanel::Decide(bool revive) {
    if (std::exchange(_isDecided, true)) return;
    _updateTime = false;
    node().Get<Animator>()->Play("closelose");
    ccmodel->SetActive(false);
    StartRoutine(GameHelper::DelayToInvokeDoNormal([this, revive] {
        DirectDestroy();
        revive ? rebornCallback() : cancelCallback();
    }));
}
