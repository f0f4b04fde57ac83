/*
 * Scripts matches on top of GameTest. StartAtHome starts the game and seats a SimulatedPlayer at
 * it; StartRally goes on into a match and fixes the opponent's grade and both sides' hit points.
 * The play helpers need that player, so one of these two must come first. Progress is read from
 * the static counters in TempDataManager, and analytics events gather in a sink shared with the
 * game until TakeReports empties it.
 */
#include "harness/MatchTest.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/MathFormat.h"
#include "engine/platform/Analytics.h"

// Turns an event into one line: "end" with level 3 becomes "end level=3". An event without
// parameters is its name alone, and a parameter without a value leaves nothing after the "=".
struct MatchTest::Reports : AnalyticsSink {
    void CustomEvent(const std::string& name, const std::optional<AnalyticsParameters>& parameters) override {
        const auto textOf = []<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string();
            } else {
                return fmt::format("{}", value);
            }
        };
        std::string& line = lines.emplace_back(name);
        for (const auto& [key, value] : parameters.value_or(AnalyticsParameters())) {
            line += fmt::format(" {}={}", key, std::visit(textOf, value));
        }
    }

    std::vector<std::string> lines;
};

MatchTest::MatchTest() : _reports(std::make_shared<Reports>()) {
    options.store["signData"] = options.now.ToString();
    options.adjust = [this](Outside& outside) { outside.analytics = _reports; };
}

SimulatedPlayer& MatchTest::StartAtHome() {
    // The player gets the seed of the game, so a seed from ForSeeds settles both.
    _human = std::make_unique<SimulatedPlayer>(Start(), options.seed);
    _human->usesSkills = false;
    return *_human;
}

SimulatedPlayer& MatchTest::StartRally() {
    StartAtHome().StartMatch();
    // The figures are reached through the running match, so the hit points are set after
    // StartMatch.
    SetEnemyGrade(HitResult::Good);
    for (Role* role : std::initializer_list<Role*>{&player(), &enemy()}) {
        role->SetMaxHp(kEndlessHp);
        role->SetHp(kEndlessHp);
    }
    return *_human;
}

Node& MatchTest::BodyOf(const Role& role) {
    for (Node* body : role.node().FindBelow("Models")->children()) {
        if (body->activeSelf()) return *body;
    }
    throw std::runtime_error("the figure shows no body");
}

void MatchTest::EditEnemyRows(const std::function<void(EnemyPropertyTemplate&)>& edit) {
    // Dic() gives out const rows. The cast lets the edit change the shared table in place, for
    // whatever reads it afterwards.
    for (const EnemyPropertyTemplate& row : EnemyPropertyTemplate::Dic()) edit(const_cast<EnemyPropertyTemplate&>(row));
}

void MatchTest::SetEnemyGrade(HitResult grade) {
    const bool misses = grade == HitResult::Miss;
    // A roll that equals the chance is a take, so that even a chance of 0 would not miss every time.
    const float miss = misses ? 101 : 0;
    GameSetting::Instance().enemyFirstTakeGoodProb = -1;
    GameSetting::Instance().enemyTakePerfectReduceRatio = misses ? 0 : 1;
    EditEnemyRows([&](EnemyPropertyTemplate& row) {
        // Good sets 0 for both chances, Perfect sets 0 and 100, Miss sets 101 and 0. Skill balls
        // get the same numbers as plain ones.
        row.miss = row.missSkill = miss;
        row.perfect = row.perfectSkill = grade == HitResult::Perfect ? 100 : 0;
    });
}

int MatchTest::Strokes() {
    return TempDataManager::playerGoodTimes + TempDataManager::playerPerfectTimes + TempDataManager::enemyGoodTimes +
           TempDataManager::enemyPerfectTimes;
}

void MatchTest::PlayUntil(const std::function<bool()>& done, double seconds) const {
    if (_human->PlayUntil(done, seconds)) return;
    throw std::runtime_error(
        fmt::format("seed {} is stuck at {} : {} after {} strokes; ball {}, skill {}, time scale {}", options.seed,
                    TempDataManager::playerPoints, TempDataManager::enemyPoints, Strokes(),
                    match().ball ? fmt::format("{}", ball().node().position()) : "none",
                    skills().curSkillTem ? skills().curSkillTem->key : "none", Time::scale()));
}

void MatchTest::PlayStrokes(int count) const {
    // The goal is fixed when the lambda is made: 3 strokes asked for after 5 means waiting for 8,
    // with 30 seconds to get there.
    PlayUntil([goal = Strokes() + count] { return Strokes() >= goal; }, 10.0 * count);
}

void MatchTest::PlayFor(double seconds) const {
    // The condition is never met, so the time always runs out and the result says nothing.
    _human->PlayUntil([] { return false; }, seconds);
}

void MatchTest::Pause() const {
    // Tap returns the name of what answered, so another name means that something else took the
    // tap.
    if (game().Tap("GamePanel/suspend") != "suspend") throw std::runtime_error("the pause button did not answer");
    game().StepSeconds(0.5);
}

void MatchTest::LeaveThroughThePause() const {
    Pause();
    if (game().Tap("PausePanel/Return") != "Return") throw std::runtime_error("the pause cannot be left");
    _human->GoHome();
}

std::vector<std::string> MatchTest::TakeReports() {
    return std::exchange(_reports->lines, {});
}
