/*
 * Puts the game through long random play, sudden death and repeated matches, and throws
 * std::runtime_error when a check fails. Soak and Kill run each game in a child process, because a
 * process can hold only one, and judge it by the text the child returns and the save in a
 * temporary folder. Repeat plays in the calling process, whose live nodes and heap it measures.
 * Kill first records an undisturbed run frame by frame and then looks up what each killed run left
 * in that record, so it depends on equal seeds and options giving equal frames.
 */
#include "harness/Endurance.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "game/effects/GhostItem.h"
#include "harness/RandomPlayer.h"
#include "support/ChildProcess.h"

namespace Endurance {

namespace {

constexpr double kDay = 24 * 3600;

void ExpectNoErrors(Harness& game) {
    for (const std::string& error : game.TakeErrors()) throw std::runtime_error(error);
}

// Joins the stored keys and values into one text and hashes it, so that two saves compare by a
// short word. The result is digits alone, which lets Kill put a space after it and cut the line
// there again.
std::string Fingerprint(const SaveStore& store) {
    std::string all;
    for (const auto& [key, value] : store.values()) {
        std::visit([&, &name = key](const auto& held) { all += fmt::format("{}={};", name, held); }, value);
    }
    return std::to_string(std::hash<std::string>()(all));
}

// The two currencies of a save, each beside a count of what it buys.
struct Holdings {
    int gold = 0, draws = 0, strength = 0, upgrades = 0;

    static Holdings Of(const SaveStore& store) {
        // The levels count from 1 when the save lacks them, so an untouched save holds 3 upgrades
        // and the first level bought makes 4.
        return {store.GetInt("gold"), store.GetInt("TotalDrawTimes"), store.GetInt("strength"),
                store.GetInt("hpLevel", 1) + store.GetInt("goodHitLevel", 1) + store.GetInt("criHitLevel", 1)};
    }
    static Holdings Parse(const std::string& text) {
        Holdings held;
        std::sscanf(text.c_str(), "%d %d %d %d", &held.gold, &held.draws, &held.strength, &held.upgrades);
        return held;
    }
    std::string ToString() const { return fmt::format("{} {} {} {}", gold, draws, strength, upgrades); }
};

// Currency never goes down without what it bought: the last payment up to the frame that a kill left has, after the
// restart, either its purchase counted or its price back.
void ExpectNothingPaidForLost(const std::vector<Holdings>& frames, int killedFrame, const Holdings& restarted) {
    constexpr std::array kPurchases{std::tuple{&Holdings::gold, &Holdings::draws, "gold"},
                                    std::tuple{&Holdings::strength, &Holdings::upgrades, "strength"}};
    for (const auto& [currency, goods, name] : kPurchases) {
        // Walks back to the latest frame in which the currency fell, checks that payment and
        // stops. Say gold fell from 5000 to 4800 in frame 7, with 3 draws counted before it: the
        // restarted game must hold at least 4 draws or at least 5000 gold. Frame 0 has no frame
        // before it to compare with, hence the end at 1.
        for (int frame = killedFrame; frame > 0; --frame) {
            const Holdings& before = frames[frame - 1];
            if (frames[frame].*currency >= before.*currency) continue;
            if (restarted.*goods <= before.*goods && restarted.*currency < before.*currency) {
                throw std::runtime_error(
                    fmt::format("the {} paid in frame {} bought nothing that the game restarted from the save of "
                                "frame {} holds",
                                name, frame, killedFrame));
            }
            break;
        }
    }
}

// A game past its tutorial, with enough to spend.
HarnessOptions WellOff(std::uint32_t seed) {
    return {.seed = seed, .store = {{"guideStatus", 9}, {"gold", 5000}, {"strength", 5000}}};
}

// The alarm's signal ends the process on the spot, with no more chance to tidy up than a kill gives.
void DieWithin(int microseconds) {
    // With no interval set the timer fires once, and SIGALRM ends a process that has no handler
    // for it. setitimer refuses a tv_usec of 1,000,000 or more, which the delays in Kill stay far
    // below.
    const itimerval timer{.it_value = {.tv_usec = microseconds}};
    setitimer(ITIMER_REAL, &timer, nullptr);
}

}  // namespace

std::string Soak(std::uint32_t seed, double seconds) {
    constexpr float kLongestRun = 1500;
    const TempFolder folder;
    RandomSource random(seed);
    HarnessOptions options{.dataFolder = folder.path(), .set = {{"enableGuide", "true"}}};
    int runs = 0;
    for (; seconds > 0; ++runs) {
        // One run in three lasts at most 20 seconds. The remaining time caps the length, and since
        // the same length is subtracted below, the last run brings seconds to exactly 0.
        const double length = std::min<double>(seconds, random.Between(1, random.Below(0, 3) == 0 ? 20 : kLongestRun));
        options.seed = random.Next();
        options.now = options.now.AddSeconds(random.Between(-0.2f, 1.5f) * kDay);
        options.fps = std::array{10, 30, 60, 60, 60, 144}[random.Below(0, 6)];
        options.language = random.Below(0, 4) == 0 ? "chinesesimplified" : "english";
        options.platform = random.Below(0, 4) == 0 ? Platform::Desktop : Platform::Android;
        options.set["judgeType"] = random.Below(0, 5) == 0 ? "1" : "0";
        options.set["perfectTakeSlowTime"] = random.Below(0, 2) == 0 ? "true" : "false";

        ChildProcess run([&] {
            Harness game(options);
            try {
                RandomPlayer(game, options.seed).Play(length);
                // Quitting before the errors are read also catches those raised in the shutdown,
                // as the harness listens until it is destroyed.
                game.Quit();
                ExpectNoErrors(game);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("run {} (judge {}, {} fps), frame {}: {}", runs,
                                                     options.set["judgeType"], options.fps, game.framesRun(),
                                                     error.what()));
            }
            return "";
        });
        run.Wait();
        seconds -= length;
    }
    const SaveStore store(folder.path());
    return fmt::format("{} runs, {} matches decided, {} draws, opponent level {}", runs, store.GetInt("NumberOfGames"),
                       store.GetInt("TotalDrawTimes"), store.GetInt("enemyLevel", 1));
}

std::string Kill(std::uint32_t seed, int kills) {
    constexpr int kFrames = 3600, kLongestDelay = 3000;

    // The run repeats exactly, so one that is left alone shows every state that a frame ends in, and when.
    std::map<std::string, int> states;  // by the frame that first ends in it
    std::vector<Holdings> holdings;
    std::vector<int> writingFrames;
    ChildProcess whole([&] {
        Harness game(WellOff(seed));
        RandomPlayer player(game, seed);
        std::string lines;
        for (int frame = 0; frame < kFrames; ++frame) {
            player.Step();
            lines += Fingerprint(game.store()) + ' ' + Holdings::Of(game.store()).ToString() + '\n';
        }
        return lines;
    });
    const auto frames = Split(Trim(whole.Wait()), "\n");
    for (int frame = 0; frame < kFrames; ++frame) {
        const std::size_t space = frames[frame].find(' ');
        holdings.push_back(Holdings::Parse(frames[frame].substr(space + 1)));
        // emplace succeeds for a state not met before, so a state that comes back keeps its first
        // frame and is not listed again. Frame 0 is bound to be new, which says nothing of a
        // write, so it is left out.
        if (states.emplace(frames[frame].substr(0, space), frame).second && frame > 0) writingFrames.push_back(frame);
    }

    RandomSource random(seed);
    for (int kill = 0; kill < kills; ++kill) {
        // Every other kill is aimed at a frame that writes.
        const bool aimed = kill % 2 == 0 && !writingFrames.empty();
        const int lastFrame =
            aimed ? writingFrames[random.Below(0, std::ssize(writingFrames))] : random.Below(1, kFrames);
        const int delay = random.Below(1, kLongestDelay);
        const TempFolder folder;
        HarnessOptions options = WellOff(seed);
        options.dataFolder = folder.path();

        ChildProcess killed([&]() -> std::string {
            Harness game(options);
            RandomPlayer player(game, seed);
            for (int frame = 0; frame < kFrames; ++frame) {
                // The alarm is set before the step and the run goes on, so death may strike in
                // this frame or in a later one. That is why the save is looked up among all states
                // instead of being compared with that of lastFrame.
                if (frame == lastFrame) DieWithin(delay);
                player.Step();
            }
            // Waits for the alarm if the frames run out first; returning would end the child in
            // the ordinary way.
            for (;;) pause();
        });
        try {
            killed.Wait();
        } catch (const std::runtime_error&) {
            // It was meant to die.
        }
        const auto killedState = states.find(Fingerprint(SaveStore(folder.path())));
        if (killedState == states.end()) {
            throw std::runtime_error(fmt::format("a kill after frame {} left the state of no frame", lastFrame));
        }

        // The harness writes options.store into the save at the start, so leaving it filled would
        // put 5000 gold back and cover what the kill left.
        options.store.clear();
        ChildProcess restart([&] {
            Harness game(options);
            game.Step(3);
            ExpectNoErrors(game);
            game.Get("HomePanel");
            return Holdings::Of(game.store()).ToString();
        });
        ExpectNothingPaidForLost(holdings, killedState->second, Holdings::Parse(restart.Wait()));
    }
    return fmt::format("{} kills in a run of {} states", kills, states.size());
}

std::string Repeat(std::uint32_t seed, int matches) {
    constexpr int kSettledAfter = 10;
    constexpr double kCalmDown = 8;
    // Caches fill as new skins, skills and screens come into play.
    constexpr std::size_t kCacheAllowance = 4 << 20;

    HarnessOptions options = WellOff(seed);
    options.store.insert({{"curRacketSkinId", "1011"}, {"signData", options.now.ToString()}});
    Harness game(options);
    game.SetAdverts(AdvertMode::None);
    SimulatedPlayer player(game, seed);
    player.timingError = 0.06f;
    game.Step();

    // Both counts follow the same calm, which gives the tweens and routines of the last match 8
    // seconds to end. Emptying the events after each match keeps the harness's own record from
    // counting as growth of the heap.
    const auto playThenCount = [&](int count) {
        for (int match = 0; match < count; ++match) {
            player.PlayMatch();
            ExpectNoErrors(game);
            game.TakeEvents();
            game.host().ForgetCalls();
        }
        game.StepSeconds(kCalmDown);
        // The pool of after-images is as large as the longest dash has needed, and counts apart.
        int pooled = 0;
        for (const Node* root : Scene::Get().roots()) pooled += root->Get<GhostItem>() ? 1 : 0;
        Harness::Stats stats = game.stats();
        stats.nodes -= pooled;
        return std::tuple(stats, pooled, mallinfo2().uordblks);
    };
    const auto [early, earlyPool, earlyBytes] = playThenCount(kSettledAfter);
    const auto [late, latePool, lateBytes] = playThenCount(matches - kSettledAfter);

    const std::string report = fmt::format(
        "after {} and {} matches: {} and {} nodes, {} and {} pooled, {} and {} tweens, {} and {} routines, {} and {} "
        "kB",
        kSettledAfter, matches, early.nodes, late.nodes, earlyPool, latePool, early.tweens, late.tweens, early.routines,
        late.routines, earlyBytes >> 10, lateBytes >> 10);
    // Nodes, tweens and routines must match exactly. The pool may double, say from 6 to 12 but not
    // to 13, and the heap may grow by 4 MiB.
    if (early != late || latePool > 2 * earlyPool || lateBytes > earlyBytes + kCacheAllowance) {
        throw std::runtime_error(report);
    }
    return report;
}

}  // namespace Endurance
