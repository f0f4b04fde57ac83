#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <tuple>
#include <vector>

#include "harness/MatchTest.h"

// Every rewarded advert of the game goes through one table of cases. A screen's tests describe their adverts and add
//
//     INSTANTIATE_TEST_SUITE_P(Shop, RewardedAdvertTest, InEveryCase({kDraw}), NameOfCase);

enum class AdvertCase {
    Watched,
    Cancelled,
    NotReady,
    Late,          // the advert closes, the player leaves the screen, and the result comes 1.5 s later
    AfterLeaving,  // the advert only begins once the player has left the screen and it has gone
    PressedAgain,  // asked for twice before one result
};

// What a case has led to, some seconds after its last message.
struct AdvertOutcome {
    Harness& game;
    bool watched;  // the reward is due, once
    bool left;     // `leave` has run
    SaveStore::Values storedBefore;

    // By how much a stored integer has grown since just before the press.
    int Gain(const std::string& key) const;
};

struct RewardedAdvert {
    std::string tag;  // by which the analytics know it
    // Before the start. The tutorial is off, and the day has been signed.
    std::function<void(HarnessOptions&)> prepare = {};
    // From the first frame to where the button answers.
    std::function<void(Harness&)> reach;
    std::string button;
    // Leaves the screen without the advert, in a few frames.
    std::function<void(Harness&)> leave;
    std::function<void(const AdvertOutcome&)> check;
};

class RewardedAdvertTest : public MatchTest,
                           public testing::WithParamInterface<std::tuple<RewardedAdvert, AdvertCase>> {};

inline auto InEveryCase(const std::vector<RewardedAdvert>& adverts) {
    using enum AdvertCase;
    return testing::Combine(testing::ValuesIn(adverts),
                            testing::Values(Watched, Cancelled, NotReady, Late, AfterLeaving, PressedAgain));
}
std::string NameOfCase(const testing::TestParamInfo<RewardedAdvertTest::ParamType>& info);
void PrintTo(const RewardedAdvert& advert, std::ostream* out);
void PrintTo(AdvertCase advertCase, std::ostream* out);
