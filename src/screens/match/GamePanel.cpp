/*
 * Draws both sides' hit points and rackets from the match's current numbers, and plays the HUD's
 * animator states. Other code calls the Update methods when a value changes; OnUpdate then only
 * moves the trail of a hurt bar and drains the skill energy. Score and exit animations do their
 * work through a single event callback, which PlayState sets anew for each state. Pausing leads
 * through PausePanel and the count down, and the match stays paused until the count's event
 * arrives.
 */
#include "screens/match/GamePanel.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/AnimationEventCallback.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/PanelManager.h"
#include "framework/ui/UGUIAtlas.h"
#include "game/match/GameManager.h"
#include "game/record/TempDataManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "screens/match/CountDownPanel.h"
#include "screens/match/PausePanel.h"

namespace {

constexpr float kHurtBump = 15;
constexpr float kRacketPulse = 1.2f;
constexpr float kHalfBeat = 0.15f;  // seconds out, and again back, of a bump, a flash or a pulse

void SetIcon(Image& image, const char* name) {
    image.SetSprite(UGUIAtlas::GetSprite(AtlasType::Icon, name));
}

// Creating the count does not unpause anything: PauseLogic(false) waits for the event of the
// count's animation. It is a free function, so it needs nothing from the HUD or from the pause
// panel, which destroys itself right after calling it.
void ResumeAfterCountDown() {
    CountDownPanel& count = *PanelManager::Create<CountDownPanel>("UI/Prefabs/CountDown", PanelManager::UpCanvas());
    count.node().Get<AnimationEventCallback>()->onAnimationEventCallback += Bind(&count, [&count] {
        count.DirectDestroy();
        GameManager::Instance->PauseLogic(false);
    });
}

}  // namespace

// Each node name is the side followed by a fixed ending, so "Enemy" finds "EnemyHpNode_group",
// "EnemyHP" and so on. The template's names must keep to this pattern.
GamePanel::HpBar::HpBar(const Component* hud, const std::string& side)
    : _group(hud, side + "HpNode_group"),
      _number(hud, side + "HP"),
      _fill(hud, side + "HpProgress"),
      _trail(hud, side + "HpProgress_in") {}

// The fill takes the new value at once. After a hurt the trail keeps its old length, which shows
// the loss until CatchUp has removed it; otherwise the trail is set level here and CatchUp has
// nothing to do.
void GamePanel::HpBar::Show(const Role& role, bool asHurt) {
    _isCatchingUp = asHurt;
    _number->SetText(std::to_string(role.Hp()) + "/" + std::to_string(role.MaxHp()));
    // 30 of 120 points give 0.25. A role with a maximum of zero gets an empty bar instead of a
    // division by zero.
    _fill->SetFill(role.MaxHp() > 0 ? static_cast<float>(role.Hp()) / static_cast<float>(role.MaxHp()) : 0);
    if (!asHurt) return _trail->SetFill(_fill->fill());

    Tween::Sequence(*_group)
        .Then(Tween::MoveLocal(_group, Axis::Y, kHurtBump, kHalfBeat))
        .Then(Tween::MoveLocal(_group, Axis::Y, -kHurtBump, kHalfBeat));
    Tween::Sequence(*_fill).Then(Tween::Tint(*_fill, kRed, kHalfBeat)).Then(Tween::Tint(*_fill, kWhite, kHalfBeat));
}

// Takes one step per call, so the speed depends on the frame rate. With the trail at 1, the fill
// at 0.75 and a step of 0.005, it needs about 50 frames. The last step may carry the trail
// slightly below the fill; the next call then sets the two equal and ends the chase.
void GamePanel::HpBar::CatchUp(float step) {
    if (!_isCatchingUp) return;
    _isCatchingUp = _trail->fill() > _fill->fill();
    _trail->SetFill(_isCatchingUp ? _trail->fill() - step : _fill->fill());
}

GamePanel::ScoreRow::ScoreRow(const Component* hud, const std::string& side)
    : _rackets{{hud, side + "Score01"}, {hud, side + "Score02"}, {hud, side + "Score03"}},
      _plate(hud, side + "ScoreNode"),
      _pieces(hud, side + "RacketBreak") {}

// A count outside 1 to 3 changes nothing, so a loss of zero does not mend the rackets; that is
// left to Restore.
void GamePanel::ScoreRow::Show(int racketsLost) {
    if (racketsLost < 1 || racketsLost > kRackets) return;
    // Rackets break from the last to the first: one loss gives index 2, three give index 0. The
    // loop redraws the earlier losses too, so the row is right even if a call was skipped, while
    // only the latest racket pulses.
    const int latest = kRackets - racketsLost;
    for (int i = latest; i < kRackets; ++i) SetIcon(*_rackets[i], "Racket02");
    SetIcon(*_plate, racketsLost == 1 ? "Score02" : "Score03");

    Node& racket = _rackets[latest]->node();
    const Tween pulse = Tween::Sequence(racket)
                            .Then(Tween::Scale(racket, kRacketPulse, kHalfBeat))
                            .Then(Tween::Scale(racket, 1, kHalfBeat));
    // The racket that owns the tween does not outlive the HUD.
    if (racketsLost == kRackets) pulse.OnComplete([this] { Shatter(); });
}

void GamePanel::ScoreRow::Shatter() {
    for (const auto& racket : _rackets) racket->node().SetActive(false);
    // After a revive it is still on from the last time, and has to begin again.
    _pieces->SetActive(false);
    _pieces->SetActive(true);
    SampleSound2D::PlayEffect("Kill");
}

// Shatter has switched the rackets off, so they need switching on again as well as their whole
// picture.
void GamePanel::ScoreRow::Restore() {
    for (const auto& racket : _rackets) {
        racket->node().SetActive(true);
        SetIcon(*racket, "Racket01");
    }
    SetIcon(*_plate, "Score01");
}

void GamePanel::SuperOnAwake() {
    ccGamePanel_Animator = node().Get<Animator>();
    CustomButton::On(*ccsuspend, Bind(this, &GamePanel::OnPauseClick));
    BindSkillButtons();
}

void GamePanel::OnUpdate() {
    _playerHp.CatchUp(hurtSpeed);
    _enemyHp.CatchUp(hurtSpeed);
    DrainEnergy();
}

void GamePanel::UpdatePlayerHp(bool showIn) {
    _playerHp.Show(*GameManager::Instance->player, showIn);
}

void GamePanel::UpdateEnemyHp(bool showIn) {
    _enemyHp.Show(*GameManager::Instance->enemy, showIn);
}

void GamePanel::UpdateGuideRobotHp() {
    _enemyHp.Show(*GameManager::Instance->guideRobot, false);
}

// The counters are crossed on purpose: a side loses a racket for each point that its opponent has
// won.
void GamePanel::UpdatePlayerScore() {
    _playerScore.Show(TempDataManager::enemyPoints);
}

void GamePanel::UpdateEnemyScore() {
    _enemyScore.Show(TempDataManager::playerPoints);
}

void GamePanel::RestoreScore() {
    _playerScore.Restore();
    _enemyScore.Restore();
}

// The points are read when the animation raises its event, not when this is called, so they must
// still be the right ones by then.
void GamePanel::ShowScore(const char* state) {
    const auto breakRackets = [this] {
        UpdateEnemyScore();
        UpdatePlayerScore();
        SampleSound2D::PlayEffect("Score");
    };
    PlayState(state, Bind(this, breakRackets));
}

void GamePanel::ShowOut() {
    // A death hides the HUD, and a hidden one plays no exit to its end.
    if (!node().activeSelf()) return DirectDestroy();
    PlayState("GamePanel_out", Bind(this, [this] { DirectDestroy(); }));
}

// The callback is assigned, not added, so an event that has not come yet loses its handler. If
// ShowOut follows a score animation before its event, those rackets no longer break, and the event
// of the exit destroys the HUD.
void GamePanel::PlayState(const char* state, Action onEvent) {
    ccGamePanel_Animator->Play(state);
    node().Get<AnimationEventCallback>()->onAnimationEventCallback = std::move(onEvent);
}

void GamePanel::OnPauseClick() {
    GameManager::Instance->PauseLogic(true);
    PanelManager::Create<PausePanel>("UI/Prefabs/PausePanel", PanelManager::UpCanvas())->continueCb +=
        ResumeAfterCountDown;
}
