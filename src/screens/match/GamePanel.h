#pragma once

#include <string>

#include "framework/ui/EffectWidget.h"

class Animator;
class Image;
class ParticleSystem;
class Role;
class Text;

// The HUD of a match: both sides' hit points and rackets, the pause button, and the skill button, whose energy it also
// drains during the player's time slow.
class GamePanel final : public EffectWidget {
public:
    // What the match, the roles and the tutorial switch or animate themselves
    Child<> ccsuspend{this, "suspend"};
    Child<> ccSkillBtn{this, "SkillBtn"};
    Child<> ccPlayerHpNode{this, "PlayerHpNode"};
    Child<> ccEnemyHpNode{this, "EnemyHpNode"};
    Child<Animator> ccSkillMask_Animator{this, "SkillMask"};
    Ref<Animator> ccGamePanel_Animator;

    float hurtSpeed = 0.005f;  // the share of a bar by which its trail catches up each frame

    // With `showIn` the change is shown as a hurt.
    void UpdatePlayerHp(bool showIn);
    void UpdateEnemyHp(bool showIn);
    void UpdateGuideRobotHp();

    // Each brings the rackets forward, and breaks those that have been lost.
    void ShowScoreIn() { ShowScore("GamePanel_Score"); }
    void ShowGuideScoreIn() { ShowScore("GamePanel_ScoreNoHp"); }
    void UpdatePlayerScore();
    void UpdateEnemyScore();
    void RestoreScore();

    // The exit, which ends by destroying the HUD.
    void ShowOut();
    void OnPauseClick();

    // --- The skill button (GamePanelSkill.cpp). It answers while the energy is full and the rally allows a cast.

    void UpdatePlayerSkillBtn();
    void SetCanClickSkill(bool canClick);
    void StartCostSkillEnergy();
    void StopCostSkillEnergy() { _updateSkillEnergyCost = false; }
    void OnCastPlayerSkill();
    void OnTestPlayerSkillClick();
    void OnTestEnemySkillClick();

private:
    // The two sides' nodes differ only in how their names begin.
    class HpBar {
    public:
        HpBar(const Component* hud, const std::string& side);
        void Show(const Role& role, bool asHurt);
        void CatchUp(float step);

    private:
        Child<> _group;
        Child<Text> _number;
        Child<Image> _fill, _trail;
        bool _isCatchingUp = false;
    };

    class ScoreRow {
    public:
        ScoreRow(const Component* hud, const std::string& side);
        void Show(int racketsLost);
        void Restore();

    private:
        static constexpr int kRackets = 3;

        void Shatter();

        Child<Image> _rackets[kRackets];
        Child<Image> _plate;
        Child<> _pieces;
    };

    void SuperOnAwake() override;
    void OnUpdate() override;

    void ShowScore(const char* state);
    // `onEvent` takes the place of the last state's.
    void PlayState(const char* state, Action onEvent);

    void BindSkillButtons();
    void TintSkillButton(bool bright);
    // The look of a full button; `readyState` is for one that can be tapped.
    void ShowCharged(const char* readyState);
    void DrainEnergy();

    HpBar _playerHp{this, "Player"}, _enemyHp{this, "Enemy"};
    ScoreRow _playerScore{this, "Player"}, _enemyScore{this, "Enemy"};

    Child<Image> ccSkillBtn_Image{this, "SkillBtn"};
    Child<Image> ccSkillIcon_Image{this, "SkillIcon"};
    Child<Image> ccProgressBar_Image{this, "ProgressBar"};
    Child<ParticleSystem> ccflame_ParticleSystem{this, "flame"};
    Child<> ccTesetPlayerSkillBtn{this, "TesetPlayerSkillBtn"};
    Child<> ccTesetEnemySkillBtn{this, "TesetEnemySkillBtn"};

    bool _canCastSkill = false;   // the energy is full
    bool _canClickSkill = false;  // the rally allows a cast
    bool _updateSkillEnergyCost = false;
};
