/*
 * Shows the player's level, experience, gold, strength and combat power. Refresh writes values at
 * once, while the other refresh methods can animate them. Gold, strength and power share
 * RefreshCounter, which counts from the number on screen to the new one. Each count belongs to its
 * text, so that a jump can stop it first.
 */
#include "screens/home/TopPanel.h"

#include <string>

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "game/GameHelper.h"
#include "game/effects/Effects.h"
#include "game/match/GameManager.h"
#include "game/record/RecordUtil.h"
#include "game/roles/Player.h"

namespace {

constexpr float kExpRunTime = 0.5f;

// A text owns its counts. One that ran on would write an older number over this one.
void SetAtOnce(Text& text, int value) {
    Tween::KillOwnedBy(text);
    text.SetText(std::to_string(value));
}

}  // namespace

void TopPanel::OnWake() {
    Instance = this;
    ccCombatPanel_CombatPanel->Init();
}

void TopPanel::Refresh() {
    ccPlayerExp_Image->SetFill(RecordUtil::GetExpPercent());
    ShowLevel();
    SetAtOnce(*_gold.text, RecordUtil::gold);
    SetAtOnce(*_strength.text, RecordUtil::strength);
    ccCombatPanel_CombatPanel->RefreshPowerInfo(false);
}

void TopPanel::Show(bool hasAnim) {
    // The flag starts as true, so Show has an effect only after a Hide.
    if (_isShow) return;
    _isShow = true;
    node().SetActive(true);
    if (hasAnim) node().Get<Animator>()->Play("TopPanel_in");
    node().MoveToLast();
}

void TopPanel::Hide(bool hasAnim) {
    // Cleared at once, so a Show during the closing animation is not ignored. After an animated
    // Hide the node stays active.
    _isShow = false;
    if (hasAnim) {
        node().Get<Animator>()->Play("TopPanel_out");
    } else {
        node().SetActive(false);
    }
}

void TopPanel::RefreshExpAndLevel() {
    Image& bar = *ccPlayerExp_Image;
    const auto runTo = [&bar](float fill, float time) {
        return Tween::To(bar, &Image::fill, &Image::SetFill, fill, time);
    };
    const float target = RecordUtil::GetExpPercent();
    // A fill below the one shown means that a level was gained. From 0.8 to 0.3 the bar fills up
    // in 0.25 seconds, drops to 0 and climbs to 0.3 in another 0.25.
    if (bar.fill() <= target) {
        runTo(target, kExpRunTime);
    } else {
        Tween::Sequence(bar)
            .Then(runTo(1, kExpRunTime / 2))
            .ThenCall([&bar] { bar.SetFill(0); })
            .Then(runTo(target, kExpRunTime / 2));
    }
    ShowLevel();
}

void TopPanel::ShowLevel() {
    ccPlayerLevel_Text->SetText("LEVEL " + std::to_string(RecordUtil::playerLevel));
}

void TopPanel::RefreshGold(bool isSmooth, float delay, float duration) {
    RefreshCounter(_gold, RecordUtil::gold, isSmooth, delay, duration);
}

void TopPanel::RefreshStrength(bool isSmooth, float delay, float duration) {
    RefreshCounter(_strength, RecordUtil::strength, isSmooth, delay, duration);
}

void TopPanel::RefreshPlayerPower(bool isSmooth, float delay, float duration) {
    RefreshCounter(_power, GameManager::Instance->player->GetPower(), isSmooth, delay, duration);
}

void TopPanel::RefreshCounter(const Counter& counter, int target, bool isSmooth, float delay, float duration) {
    Text& text = *counter.text;
    // The starting value is read from the text, so it must hold a whole number, or stoi throws.
    // During a running count it is the number shown at that moment.
    const int before = std::stoi(text.text());
    // A loss jumps even when a smooth change is asked for: 500 to 300 shows 300 at once and spawns
    // no effect.
    if (target < before || !isSmooth) return SetAtOnce(text, target);

    const auto show = [&text](int value) { text.SetText(std::to_string(value)); };
    Tween::Value<int>(text, before, target, duration, show).SetDelay(delay);
    const auto celebrate = [&counter] { Effects::Spawn("increase", *counter.effectParent); };
    // Waits as long as the count does, so the effect appears when the number starts to move.
    StartRoutine(GameHelper::DelayToInvokeDo(celebrate, delay));
}

void TopPanel::SetCombatInfoVisable(bool isVisable) {
    ccCombatPanel_CombatPanel->node().SetActive(isVisable);
}
