// Measures how the game plays for a newcomer, a practised player and one who taps blindly, who all buy what they can
// afford and watch no adverts.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "framework/config/Tables.h"
#include "game/GameHelper.h"
#include "game/record/GameSetting.h"
#include "game/record/RecordUtil.h"
#include "harness/SimulatedPlayer.h"
#include "support/ChildProcess.h"

namespace {

// kFirstLateMatch counts from 1, so Report subtracts 1 to get an index: matches 30 to 50 are the
// entries 29 to 49, 21 in all. Some row labels and the help text spell these numbers out, so
// change them together.
constexpr int kMatches = 50, kFirstMatches = 5, kFirstLateMatch = 30;
// The slowest and the fastest steady tapping that is measured; each blind career keeps one rate between them.
constexpr float kBlindTaps[] = {4, 15};

// A player who taps about the middle of the Perfect band with a scatter, or one who never looks at the ring.
struct Style {
    const char* name;
    float timingError = 0;
    bool blind = false;
};

struct Career {
    // These and the seconds get one entry per match, so the same index means the same match.
    std::vector<int> won, enemyLevels;
    std::vector<double> seconds;
    // Both start at the number of matches and can only fall, so a career that could never afford
    // one enters the mean as 50.
    int winsToFirstUpgrade = kMatches, winsToFirstDraw = kMatches;
    int byDeath = 0;
    int perfectReturns = 0, goodReturns = 0;
};
// A career travels from its child process to the parent as JSON, so a field that is not listed
// here would arrive with its default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Career, won, enemyLevels, seconds, winsToFirstUpgrade, winsToFirstDraw, byDeath,
                                   perfectReturns, goodReturns)

// The cheapest upgrade's cost and button.
std::pair<int, const char*> CheapestUpgrade() {
    const GameSetting& setting = GameSetting::Instance();
    const auto cost = &GameHelper::CaculateProperty;
    // The costs follow from the present levels, so the answer can change after a purchase. On
    // equal costs the first entry wins, because std::min returns the first of equals.
    return std::min<std::pair<int, const char*>>(
        {{cost(RecordUtil::hpLevel, setting.hpLevelUpCost_a, setting.hpLevelUpCost_b), "HomePanel/Hp"},
         {cost(RecordUtil::criHitLevel, setting.criLevelUpCost_a, setting.criLevelUpCost_b), "HomePanel/Cri"},
         {cost(RecordUtil::goodHitLevel, setting.atkLevelUpCost_a, setting.atkLevelUpCost_b), "HomePanel/Atk"}},
        [](const auto& a, const auto& b) { return a.first < b.first; });
}

int RacketDrawCost() {
    return IntList(ShopTemplate::Dic().at("RacketSkin").costs).at(0);
}

void BuyUpgrades(Harness& game) {
    // The price is worked out anew on each pass, and the loop ends once strength no longer covers
    // the cheapest upgrade. The home screen must be showing, as the buttons are on it.
    while (CheapestUpgrade().first <= RecordUtil::strength) {
        const int before = RecordUtil::strength;
        game.Tap(CheapestUpgrade().second);
        // The strength must change with the tap itself, before time is stepped. Without this check
        // a button that does nothing would keep the loop running forever.
        if (RecordUtil::strength == before) throw std::runtime_error("an upgrade's button did not answer");
        game.StepSeconds(1);
    }
}

// Draws one racket while the first page has any left, and holds the one that it won last.
void DrawRacket(Harness& game) {
    game.Tap("HomePanel/skin");
    game.StepSeconds(1.5);
    game.Tap("SkinPanel/Racket_Button");
    game.StepSeconds(1);
    if (game.IsActive("SkinPanel/Gold_btn")) game.Tap("SkinPanel/Gold_btn");
    game.StepSeconds(10);
    game.Tap("SkinPanel/Return");
    game.StepSeconds(2);
}

Career PlayCareer(std::uint32_t seed, const Style& style) {
    Harness game({.seed = seed, .set = {{"enableGuide", "false"}}});
    game.SetAdverts(AdvertMode::None);
    SimulatedPlayer player(game, seed);
    player.timingError = style.timingError;
    // The rate is drawn once, from the career's own seed, so the same seed gives the same tapping
    // again.
    if (style.blind) player.tapsPerSecond = RandomSource(seed).Between(kBlindTaps[0], kBlindTaps[1]);
    game.Step();

    Career career;
    for (int wins = 0; std::ssize(career.won) < kMatches;) {
        // Noted before the match, since the result may move the level; the last entry is thus the
        // opponent of match 50.
        career.enemyLevels.push_back(RecordUtil::enemyLevel);
        player.StartMatch();
        const double start = Time::realNow();
        career.won.push_back(player.FinishMatch() == SimulatedPlayer::Outcome::Won);
        career.seconds.push_back(Time::realNow() - start);
        career.byDeath += std::ranges::count(game.TakeSounds(), SoundTemplate::Dic().at("death").ClipPath);
        wins += career.won.back();
        player.GoHome();
        game.StepSeconds(2);

        if (CheapestUpgrade().first <= RecordUtil::strength) {
            career.winsToFirstUpgrade = std::min(career.winsToFirstUpgrade, wins);
            BuyUpgrades(game);
        }
        if (RacketDrawCost() <= RecordUtil::gold) {
            career.winsToFirstDraw = std::min(career.winsToFirstDraw, wins);
            DrawRacket(game);
        }
    }
    career.perfectReturns = player.perfectReturns;
    career.goodReturns = player.goodReturns;
    return career;
}

// The range must not be empty, as its length is the divisor. The 0.0 makes the sum a double, so
// the results 1, 0, 1, 1 give 0.75.
template <class Iterator>
double Mean(Iterator begin, Iterator end) {
    return std::accumulate(begin, end, 0.0) / static_cast<double>(end - begin);
}

void Report(const Style& style, int seeds) {
    std::vector<Career> careers;
    // The game keeps its record in statics such as RecordUtil::gold, which child processes do not
    // share, so careers cannot disturb one another. The index plus 1 is the seed, and the three
    // styles are measured with the same seeds.
    const auto play = [&](int index) { return nlohmann::json(PlayCareer(index + 1, style)).dump(); };
    for (const std::string& text : RunInChildProcesses(seeds, play)) careers.push_back(nlohmann::json::parse(text));

    const std::string how = style.blind
                                ? fmt::format("a steady {:.0f} to {:.0f} taps a second, never looking at the ring",
                                              kBlindTaps[0], kBlindTaps[1])
                                : fmt::format("taps scatter by {:.0f} ms", style.timingError * 1000);
    fmt::print("{} ({}), means over {} seeds\n", style.name, how, seeds);
    const auto row = [&](const char* figure, const std::function<double(Career)>& of) {
        double sum = 0;
        for (const Career& career : careers) sum += of(career);
        fmt::print("  {:<36}{:6.1f}\n", figure, sum / seeds);
    };
    row("wins among the first 5", [](Career c) { return kFirstMatches * Mean(&c.won[0], &c.won[kFirstMatches]); });
    // A player who returned nothing gives 0 here, as the divisor is at least 1.
    row("% of returns Perfect",
        [](Career c) { return 100.0 * c.perfectReturns / std::max(1, c.perfectReturns + c.goodReturns); });
    row("% won of matches 30 to 50",
        [](Career c) { return 100 * Mean(c.won.begin() + kFirstLateMatch - 1, c.won.end()); });
    // The lambda has its own copy, so sorting does not upset the order of the matches. Entry 25 of
    // 50 is the upper of the two middle ones.
    row("median match, seconds", [](Career c) { return std::ranges::sort(c.seconds), c.seconds[kMatches / 2]; });
    row("% of matches ended by a death", [](Career c) { return 100.0 * c.byDeath / kMatches; });
    row("opponent's level in match 50", [](Career c) { return c.enemyLevels.back(); });
    row("wins until an upgrade is affordable", [](Career c) { return c.winsToFirstUpgrade; });
    row("wins until a draw is affordable", [](Career c) { return c.winsToFirstDraw; });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Measures the balance of Tennis Duel with simulated players.");
    int seeds = 24;
    app.add_option("--seeds", seeds, "Careers of 50 matches for each player")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    Report({.name = "Newcomer", .timingError = 0.09f}, seeds);
    Report({.name = "Practised", .timingError = 0.035f}, seeds);
    Report({.name = "Blind tapper", .blind = true}, seeds);
} catch (const std::exception& error) {
    fmt::print(stderr, "balance: {}\n", error.what());
    return EXIT_FAILURE;
}
