/*
 * Plays the sign-in calendar in a running game and checks what it draws, what it stores and what
 * its advert pays. Tests that need a past set the stored count or the date in the options before
 * Start(), then step the clock and tap nodes by path. The board is read as one string, so a single
 * comparison covers the seven days, and the expected payouts come from the template rows instead
 * of fixed numbers. The advert on the panel is also described as data and handed to the shared
 * RewardedAdvertTest suite.
 */
#include <fmt/format.h>

#include "framework/config/Tables.h"
#include "game/record/RecordUtil.h"
#include "playthrough/RewardedAdvertTest.h"

namespace {

constexpr double kSecondsInADay = 24 * 60 * 60;

// The pointer is followed unchecked, so the table must hold a row for the day; callers here stay
// within 1 to 7.
const SignInTemplate& Day(int day) {
    return *SignInTemplate::Tem(day);
}

// A letter for each day: `s` signed, `L` signed last, `.` ahead; `?` when its stamp says otherwise.
std::string Calendar(Harness& game) {
    std::string days;
    for (int day = 1; day <= 7; ++day) {
        const std::string cell = fmt::format("SignInPanel/day0{}/", day);
        const std::string sprite = *game.LookOf(cell + "bg").sprite;
        const char look = sprite == "bg1" ? 's' : sprite == "bg3" ? 'L' : '.';
        days += game.IsActive(cell + "get") == (look != '.') ? look : '?';
    }
    return days;
}

class SignInTest : public GameTest {
protected:
    void Close() {
        EXPECT_EQ(game().Tap("SignInPanel/Return"), "Return");
        game().StepSeconds(0.5);
        EXPECT_FALSE(game().Find("SignInPanel"));
    }
};

TEST_F(SignInTest, EightDaysGoRoundTheCalendarWhateverTheirDates) {
    const DateTime first = options.now;
    int day = 0;
    // Some days are missed, and once the clock is set back.
    for (const int date : {0, 1, 2, 7, 5, 30, 31, 32}) {
        // Counts sign-ins, not dates: dates 0, 1, 2, 7, 5, 30, 31 and 32 give days 1 to 7 and then
        // 1 again.
        day = day % 7 + 1;
        options.now = first.AddDays(date);
        InChild([&] {
            SCOPED_TRACE(date);
            Start().Step(2);
            const int gold = RecordUtil::gold, strength = RecordUtil::strength;
            // Two frames in, today's cell is still ahead. On the eighth sign-in that is index 0,
            // so the full board has been cleared by then.
            EXPECT_EQ(Calendar(game()).find('.'), day - 1u);
            EXPECT_FALSE(game().IsActive("SignInPanel/Return"));
            game().StepSeconds(2);

            const SignInTemplate& row = Day(day);
            // A row can pay the same type in its main slot, its extra slot or both, hence the sum.
            // Type 0 is compared with gold and type 1 with strength.
            const auto reward = [&](int type) {
                return (row.type == type ? row.num : 0) + (row.extraType == type ? row.extraNum : 0);
            };
            EXPECT_EQ(Calendar(game()), std::string(day - 1, 's') + 'L' + std::string(7 - day, '.'));
            EXPECT_EQ(Stored("signNum"), day);
            EXPECT_EQ(Stored("gold"), gold + reward(0));
            EXPECT_EQ(Stored("strength"), strength + reward(1));
            // The racket comes with day 7, which falls on date 31, and is still owned on date 32.
            EXPECT_EQ(RecordUtil::Contains(RecordUtil::ownRacketSkinIds, Day(7).id), date >= 31);
        });
    }
}

TEST_F(SignInTest, ADayIsSignedOnceAndTheButtonSignsTheNextOne) {
    Start().StepSeconds(2);
    EXPECT_FALSE(game().IsActive("TopPanel/CombatPanel"));
    Close();
    EXPECT_TRUE(game().IsActive("TopPanel/CombatPanel"));

    // Opening the panel again on the same date must leave day 1 as the last signed and pay nothing
    // more: the gold stays at one reward.
    game().Tap("Sign_but");
    game().StepSeconds(2);
    EXPECT_EQ(Calendar(game()), "L......");
    EXPECT_FALSE(game().IsActive("SignInPanel/ads"));
    EXPECT_EQ(Stored("gold"), Day(1).num);
    Close();

    game().MoveClock(kSecondsInADay);
    game().Tap("Sign_but");
    game().StepSeconds(2);
    EXPECT_EQ(Calendar(game()), "sL.....");
    EXPECT_TRUE(game().IsActive("SignInPanel/ads"));
}

TEST_F(SignInTest, ASkinThatIsOwnedAlreadyIsShownAndPaidAsItsPrice) {
    options.store["signNum"] = 6;
    options.set["unlockAllRacket"] = "true";
    Start().StepSeconds(2);
    // A stored count of 6 makes day 7 due, the row whose id is a racket skin.
    const int price = RacketSkinTemplate::Dic().at(Day(7).id).price;
    EXPECT_EQ(game().LookOf("day07/item1/ico").sprite, "gold03");
    EXPECT_TRUE(game().IsActive("day07/item1/Number"));
    EXPECT_EQ(game().TextOf("day07/item1/Number"), std::to_string(price));
    EXPECT_EQ(Stored("gold"), price + Day(7).extraNum);
}

// Pressed before the sign, the advert would pay yesterday's row double and today's once.
TEST_F(SignInTest, TheAdvertAnswersOnlyOnceTheDayIsSigned) {
    options.store = {{"signNum", 1}, {"signData", options.now.AddDays(-1).ToString()}};
    Start().Step();
    game().SetAdverts(AdvertMode::Watch);
    // Both presses fall before the sign. They are timed by frames run, so at 60 frames a second
    // they would come at frames 12 and 24.
    for (const double at : {0.2, 0.4}) {
        game().StepUntil([&] { return game().framesRun() >= at * game().fps(); });
        game().Tap("SignInPanel/ads");
    }
    game().StepSeconds(1);
    EXPECT_EQ(AdvertsAskedFor(), 0u);

    game().Tap("SignInPanel/ads");
    game().StepSeconds(3);
    EXPECT_EQ(AdvertsAskedFor(), 1u);
    const SignInTemplate& row = Day(2);
    const auto paid = [&](int type) {
        // The sign pays the row once and the watched advert twice more.
        return 3 * ((row.type == type ? row.num : 0) + (row.extraType == type ? row.extraNum : 0));
    };
    EXPECT_EQ(Stored("gold"), paid(0));
    EXPECT_EQ(Stored("strength"), paid(1));
    EXPECT_FALSE(game().IsActive("SignInPanel/ads"));
}

// The seventh day: its racket is owned by now, and so pays its price.
const RewardedAdvert kDoubleReward{
    .tag = "signIn",
    .prepare =
        [](HarnessOptions& options) {
            options.store = {{"signNum", 6}};
        },
    .reach = [](Harness& game) { game.StepSeconds(1); },
    .button = "SignInPanel/ads",
    .leave = [](Harness& game) { game.Tap("SignInPanel/Return"); },
    .check =
        [](const AdvertOutcome& outcome) {
            const int reward = RacketSkinTemplate::Dic().at(Day(7).id).price + Day(7).extraNum;
            // The sign has paid its share before the advert is asked for, so the gain holds just
            // the two extra shares.
            EXPECT_EQ(outcome.Gain("gold"), outcome.watched ? 2 * reward : 0);
            EXPECT_EQ(outcome.Gain("strength"), 0);
            EXPECT_EQ(outcome.game.IsActive("SignInPanel/ads"), !outcome.watched);
        },
};

INSTANTIATE_TEST_SUITE_P(SignIn, RewardedAdvertTest, InEveryCase({kDoubleReward}), NameOfCase);

}  // namespace
