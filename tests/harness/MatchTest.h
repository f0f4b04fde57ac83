#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/GameManager.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "game/record/TempDataManager.h"
#include "game/roles/Enemy.h"
#include "game/roles/Player.h"
#include "game/skills/SkillManager.h"
#include "harness/GameTest.h"
#include "harness/SimulatedPlayer.h"

// A test of a player who is past the tutorial and has signed in today, with the means to script a match.
class MatchTest : public GameTest {
protected:
    using Aim = SimulatedPlayer::Aim;
    using Outcome = SimulatedPlayer::Outcome;

    // More hit points than any test takes away.
    static constexpr int kEndlessHp = 1'000'000;

    MatchTest();

    // Starts the game, with someone at the screen who taps perfectly and leaves the skill button alone.
    SimulatedPlayer& StartAtHome();
    // Goes on to the first serve, against an opponent who returns every ball as Good. Neither side can die.
    SimulatedPlayer& StartRally();
    SimulatedPlayer& human() const { return *_human; }

    static GameManager& match() { return *GameManager::Instance; }
    static Player& player() { return *match().player; }
    static Enemy& enemy() { return *match().enemy; }
    static Ball& ball() { return *match().ball; }
    static SkillManager& skills() { return *SkillManager::Instance(); }
    // The body that the figure shows, which holds its animator and its hit poses.
    static Node& BodyOf(const Role& role);

    // Rewrites the opponent of every level, so that a test does not depend on the balance of the day.
    static void EditEnemyRows(const std::function<void(EnemyPropertyTemplate&)>& edit);
    // From now on the opponent takes every ball, of a skill too, with this grade.
    static void SetEnemyGrade(HitResult grade);
    // The launches of the live ball in this match, by both sides.
    static int Strokes();
    static int Points() { return TempDataManager::playerPoints + TempDataManager::enemyPoints; }

    // These throw when the game does not get there.
    void PlayUntil(const std::function<bool()>& done, double seconds = 60) const;
    void PlayStrokes(int count) const;
    void PlayFor(double seconds) const;
    void Pause() const;
    void LeaveThroughThePause() const;

    // The analytics events since the last asking, each as "name key=value key=value".
    std::vector<std::string> TakeReports();

private:
    struct Reports;

    std::shared_ptr<Reports> _reports;
    std::unique_ptr<SimulatedPlayer> _human;
};
