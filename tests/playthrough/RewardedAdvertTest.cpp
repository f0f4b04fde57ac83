/*
 * Takes one rewarded advert through one order in which its messages can arrive, and checks that
 * the reward is reported once or not at all. The test knows the screen only through the functions
 * of RewardedAdvert, calling prepare before the start, reach before the press and check at the
 * end. The helpers give each pairing a readable name.
 */
#include "playthrough/RewardedAdvertTest.h"

#include <ostream>

#include "engine/platform/HostProtocol.h"

namespace {

using enum AdvertCase;
using namespace HostProtocol;

// Indexed by the enumerator's value, so the order must be that of AdvertCase.
constexpr const char* kCaseNames[] = {"Watched", "Cancelled", "NotReady", "Late", "AfterLeaving", "PressedAgain"};

// Longer than any screen takes to pay and to close.
constexpr double kSettleSeconds = 6;

}  // namespace

// A key that was not stored before counts as 0. One that held something other than an integer
// makes std::get throw.
int AdvertOutcome::Gain(const std::string& key) const {
    const auto before = storedBefore.find(key);
    return game.store().GetInt(key) - (before == storedBefore.end() ? 0 : std::get<int>(before->second));
}

// Gives names such as reborn_Watched. Googletest allows only letters, digits and underscores here,
// so tags must keep to them.
std::string NameOfCase(const testing::TestParamInfo<RewardedAdvertTest::ParamType>& info) {
    return std::get<RewardedAdvert>(info.param).tag + '_' + testing::PrintToString(std::get<AdvertCase>(info.param));
}

void PrintTo(const RewardedAdvert& advert, std::ostream* out) {
    *out << advert.tag;
}

void PrintTo(AdvertCase advertCase, std::ostream* out) {
    *out << kCaseNames[static_cast<int>(advertCase)];
}

TEST_P(RewardedAdvertTest, LeavesTheRecordRight) {
    const auto& [advert, advertCase] = GetParam();
    if (advert.prepare) advert.prepare(options);
    advert.reach(Start());

    // The stored values are copied before the press, so Gain leaves out whatever reaching the
    // screen earned.
    const AdvertOutcome outcome{.game = game(),
                                .watched = advertCase != Cancelled && advertCase != NotReady,
                                .left = advertCase == Late || advertCase == AfterLeaving,
                                .storedBefore = game().store().values()};
    game().SetAdverts(advertCase == NotReady ? AdvertMode::None : AdvertMode::Manual);
    // Drops adverts asked for on the way here, which would spoil the count below.
    game().host().ForgetCalls();
    game().Tap(advert.button);
    ASSERT_EQ(AdvertsAskedFor(), advertCase == NotReady ? 0u : 1u);

    switch (advertCase) {
        case Watched: Deliver({kAdvertShown, kAdvertCompleted, kAdvertHidden}); break;
        case Cancelled: Deliver({kAdvertShown, kAdvertFailed, kAdvertHidden}); break;
        case NotReady: EXPECT_TRUE(game().IsActive("TipPanel")); break;
        case Late:
            // The advert closes without a result, which must not be taken for a refusal.
            Deliver({kAdvertShown, kAdvertHidden});
            advert.leave(game());
            game().StepSeconds(1.5);
            Deliver({kAdvertCompleted});
            break;
        case AfterLeaving:
            advert.leave(game());
            game().StepSeconds(kSettleSeconds);
            Deliver({kAdvertShown, kAdvertCompleted, kAdvertHidden});
            break;
        case PressedAgain:
            game().Tap(advert.button);
            Deliver({kAdvertShown, kAdvertCompleted, kAdvertHidden});
            break;
    }
    game().StepSeconds(kSettleSeconds);
    EXPECT_THAT(TakeReports(),
                testing::Contains("rewardedVideo type=" + advert.tag + " action=ok").Times(outcome.watched ? 1 : 0));
    advert.check(outcome);
}
