#include "playthrough/RewardedAdvertTest.h"

#include <ostream>

namespace {

using enum AdvertCase;

constexpr const char* kCaseNames[] = {"Watched", "Cancelled", "NotReady", "Late", "AfterLeaving", "PressedAgain"};

constexpr const char* kShow = "callback_didShowAdWithTag";
constexpr const char* kComplete = "callback_didCompleteAdWithTag";
constexpr const char* kFail = "callback_didFailToCompleteAdWithTag";
constexpr const char* kHide = "callback_didHideAdWithTag";

// Longer than any screen takes to pay and to close.
constexpr double kSettleSeconds = 6;

void Deliver(Harness& game, std::initializer_list<const char*> messages) {
    for (const char* message : messages) {
        game.Message(message);
        game.Step();
    }
}

}  // namespace

int AdvertOutcome::Gain(const std::string& key) const {
    const auto before = storedBefore.find(key);
    return game.store().GetInt(key) - (before == storedBefore.end() ? 0 : std::get<int>(before->second));
}

std::string NameOfCase(const testing::TestParamInfo<RewardedAdvertTest::ParamType>& info) {
    return std::get<RewardedAdvert>(info.param).name + '_' + testing::PrintToString(std::get<AdvertCase>(info.param));
}

void PrintTo(const RewardedAdvert& advert, std::ostream* out) {
    *out << advert.name;
}

void PrintTo(AdvertCase advertCase, std::ostream* out) {
    *out << kCaseNames[static_cast<int>(advertCase)];
}

TEST_P(RewardedAdvertTest, LeavesTheRecordRight) {
    const auto& [advert, advertCase] = GetParam();
    if (advert.prepare) advert.prepare(options);
    advert.reach(Start());

    const AdvertOutcome outcome{.game = game(),
                                .watched = advertCase != Cancelled && advertCase != NotReady,
                                .left = advertCase == Late || advertCase == AfterLeaving,
                                .storedBefore = game().store().values()};
    game().SetAdverts(advertCase == NotReady ? AdvertMode::None : AdvertMode::Manual);
    game().host().ForgetCalls();
    game().Tap(advert.button);
    ASSERT_EQ(game().host().CallsOf("ShowIncentivizedAdForTag").size(), advertCase == NotReady ? 0u : 1u);

    switch (advertCase) {
        case Watched: Deliver(game(), {kShow, kComplete, kHide}); break;
        case Cancelled: Deliver(game(), {kShow, kFail, kHide}); break;
        case NotReady: EXPECT_TRUE(game().IsActive("TipPanel")); break;
        case Late:
            Deliver(game(), {kShow, kHide});
            advert.leave(game());
            game().StepSeconds(1.5);
            Deliver(game(), {kComplete});
            break;
        case AfterLeaving:
            advert.leave(game());
            game().StepSeconds(kSettleSeconds);
            Deliver(game(), {kShow, kComplete, kHide});
            break;
        case PressedAgain:
            game().Tap(advert.button);
            Deliver(game(), {kShow, kComplete, kHide});
            break;
    }
    game().StepSeconds(kSettleSeconds);
    advert.check(outcome);
}
