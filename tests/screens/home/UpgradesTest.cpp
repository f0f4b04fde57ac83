/*
 * Tests the three upgrade cards of the home screen, the two advert offers that the attack card can
 * open, and how a reward arrives when the player has moved on. The time between two taps decides
 * which offer is possible: a short gap brings levels, a long one may bring strength. The strength
 * offer comes by chance, so OpenOffer taps until the wanted panel is there. The last part
 * describes three rewarded adverts as data for the shared RewardedAdvertTest suite; they start
 * from the same Prepare, and their leave steps go on into a match.
 */
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/motion/ParticleSystem.h"
#include "engine/platform/HostProtocol.h"
#include "framework/config/Tables.h"
#include "game/match/GameManager.h"
#include "game/record/GameSetting.h"
#include "game/roles/Player.h"
#include "harness/MatchTest.h"
#include "playthrough/RewardedAdvertTest.h"

namespace {

// The name builds the card's node paths under HomePanel, and the key finds its level in the store.
struct Row {
    std::string name, levelKey;
};

// The order counts: the free advert test uses up the first row's advert by itself and then loops
// over the other two.
const Row kRows[] = {{"Atk", "goodHitLevel"}, {"Hp", "hpLevel"}, {"Cri", "criHitLevel"}};

// The names' ends of the row's markers that show.
std::string MarkerOf(Harness& game, const std::string& row) {
    std::string shown;
    for (const char* marker : {"_Tennis", "_ads", "_NoTennis"}) {
        // Markers are joined, so two that show together give a text such as `_Tennis_ads`, which
        // equals none of the expected ones.
        if (game.IsActive("HomePanel/" + row + marker)) shown += marker;
    }
    return shown;
}

// Taps the attack card, with no strength and no free advert, `gap` seconds after the tap before it. Gives the name of
// the offer that this opens, if any.
std::string AskForOffer(Harness& game, double gap) {
    // Cleared before every tap, as a card with its free advert left would ask for that instead of
    // an offer.
    TempDataManager::canLevelUpAtkByAD = false;
    for (const char* offer : {"ADGetTennisPanel", "ADTennisLevUpPanel"}) {
        // A panel left from an earlier tap would be found below and taken for this tap's result.
        if (const Ref<Node> open = game.Find(offer)) open->Destroy();
    }
    constexpr double kFramesBetweenClicks = 3;
    // The frames between two clicks take time too, so they come off the gap. At 60 frames a second
    // they last 0.05 s, and a gap of 0.1 s moves the clock by the other 0.05 s.
    game.MoveClock(gap - kFramesBetweenClicks / game.fps());
    game.Step();
    game.Tap("HomePanel/Atk");
    return game.Find("ADGetTennisPanel")     ? "ADGetTennisPanel"
           : game.Find("ADTennisLevUpPanel") ? "ADTennisLevUpPanel"
                                             : "";
}

void OpenOffer(Harness& game, const std::string& offer) {
    // 0.1 s counts as a quick second tap and 5 s does not.
    const double gap = offer == "ADTennisLevUpPanel" ? 0.1 : 5;
    // The first tap may have no earlier one to follow, and strength is offered about two times in
    // five. Fifty misses in a row would then have a chance of 0.6 to the 50th, under one in a
    // billion. Running out of tries is not reported here; the caller's next steps would fail.
    for (int tries = 0; tries < 50 && AskForOffer(game, gap) != offer; ++tries) {
    }
    game.StepSeconds(0.5);
}

using UpgradesTest = MatchTest;

TEST_F(UpgradesTest, EachCardSellsItsOwnStatAtItsOwnPrice) {
    options.set.insert({{"atkLevelUpCost_a", "2.5"},
                        {"atkLevelUpCost_b", "200"},
                        {"hpLevelUpCost_a", "2.5"},
                        {"hpLevelUpCost_b", "100"},
                        {"criLevelUpCost_a", "10"},
                        {"criLevelUpCost_b", "50"}});
    // The price is a * (level - 1) + b: Atk 2.5 * 1 + 200 = 202.5, cut to 202; Hp 2.5 * 3 + 100 =
    // 107.5, raised to 108; Cri 10 * 5 + 50 = 100.
    const std::map<std::string, int> costs{{"Atk", 202}, {"Hp", 108}, {"Cri", 100}};  // halves go to the even side
    // Strength covers the three prices exactly, so a card that charged too much would leave a
    // later one unaffordable.
    options.store.insert({{"goodHitLevel", 2}, {"hpLevel", 4}, {"criHitLevel", 6}, {"strength", 202 + 108 + 100}});
    options.set.insert({{"AtkPower", "2"}, {"HpPower", "1"}, {"CriPower", "3"}});
    // The gain is the power weight times the stat's first number in the table set below: 2 * 2.5 =
    // 5, 1 * 1.9 = 1.9, shown as 1, and 3 * 4 = 12.
    const std::map<std::string, std::string> gains{{"Atk", "+5"}, {"Hp", "+1"}, {"Cri", "+12"}};  // cut, not rounded
    Start().StepSeconds(1);
    PlayerBaseTemplate::SetSerializeCsv("atk%^%2.5%^%90%^%%-%hp%^%1.9%^%900%^%%-%cri%^%4%^%90%^%%-%exp%^%9%^%9%^%");

    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const std::string card = "HomePanel/" + row.name;
        // Read again for each card, since the purchases before it have changed the store.
        const int level = Stored(row.levelKey), strength = Stored("strength");
        EXPECT_EQ(MarkerOf(game(), row.name), "_Tennis");
        EXPECT_EQ(game().TextOf(card + "Cost"), std::to_string(costs.at(row.name)));

        game().Tap(card);
        EXPECT_EQ(Stored(row.levelKey), level + 1);
        EXPECT_EQ(Stored("strength"), strength - costs.at(row.name));
        EXPECT_EQ(game().TextOf(card + "Level"), "Lv" + std::to_string(level + 1));
        EXPECT_TRUE(game().Get(card + "_tips").Get<ParticleSystem>()->IsPlaying());
        EXPECT_THAT(game().TakeSounds(), testing::Contains("Sounds/Effects/Upgrade"));
        EXPECT_EQ(game().TextOf("FlyText"), gains.at(row.name));
        game().StepSeconds(2);
    }
    // One report carries the levels of all three cards, each a step above where it began.
    EXPECT_THAT(TakeReports(), testing::Contains("Strengthen hpLevel=5 goodHitLevel=3 criHitLevel=7"));
}

TEST_F(UpgradesTest, EachCardHasOneFreeAdvertWhichACancelUsesUp) {
    Start().StepSeconds(1);
    game().SetAdverts(AdvertMode::Cancel);
    // The cancelled advert gives no level, yet it is spent: this card ends on `_NoTennis` and Lv1.
    game().Tap("HomePanel/Atk");
    game().StepSeconds(3);

    game().SetAdverts(AdvertMode::Watch);
    for (const Row& row : {kRows[1], kRows[2]}) {
        // The other cards still have their own advert after the first one is used.
        EXPECT_EQ(MarkerOf(game(), row.name), "_ads");
        game().Tap("HomePanel/" + row.name);
        game().StepSeconds(3);
        EXPECT_EQ(Stored(row.levelKey), 2);
    }
    for (const Row& row : kRows) EXPECT_EQ(MarkerOf(game(), row.name), "_NoTennis");
    EXPECT_EQ(game().TextOf("HomePanel/AtkLevel"), "Lv1");
}

TEST_F(UpgradesTest, OnlyAQuickSecondTapOnTheSameCardOffersLevels) {
    Start().StepSeconds(1);
    game().SetAdverts(AdvertMode::Manual);
    game().Tap("HomePanel/Hp");
    // Quick enough, but the tap before it was on another card.
    EXPECT_NE(AskForOffer(game(), 0.1), "ADTennisLevUpPanel");
    // From here on the earlier tap is on the attack card too, so the gap alone decides; the limit
    // lies between 0.79 and 0.81 s.
    EXPECT_NE(AskForOffer(game(), 0.81), "ADTennisLevUpPanel");
    EXPECT_EQ(AskForOffer(game(), 0.79), "ADTennisLevUpPanel");
    EXPECT_EQ(MarkerOf(game(), "Atk"), "_NoTennis");

    const struct {
        float fourChance, threeChance;
        // The chance of four is drawn first and wins even when three is certain as well. From
        // level 1 that gives 1 + 4 = 5, then 1 + 3 = 4, and with both chances at zero 1 + 2 = 3.
        const char* offered;
    } draws[] = {{100, 100, "5"}, {0, 100, "4"}, {0, 0, "3"}};
    for (const auto& draw : draws) {
        GameSetting::Instance().ADLevelUpFourProb = draw.fourChance;
        GameSetting::Instance().ADLevelUpThreeProb = draw.threeChance;
        AskForOffer(game(), 0.1);
        EXPECT_EQ(game().TextOf("ADTennisLevUpPanel/beforeLevel"), "1");
        EXPECT_EQ(game().TextOf("ADTennisLevUpPanel/nextLevel"), draw.offered);
    }
}

TEST_F(UpgradesTest, TwoSlowTapsInFiveOfferStrengthForTwoToFourUpgrades) {
    // At level 1 the price is this base alone, so 400, 600 and 800 strength pay for two, three and
    // four upgrades.
    options.set["atkLevelUpCost_b"] = "200";
    Start().StepSeconds(1);
    int offers = 0;
    std::set<std::string> seen;
    for (int taps = 0; taps < 300; ++taps) {
        if (AskForOffer(game(), 5) == "ADGetTennisPanel") {
            ++offers;
            seen.insert(game().TextOf("ADGetTennisPanel/number") + ' ' +
                        *game().LookOf("ADGetTennisPanel/icon").sprite);
        } else if (taps == offers) {
            // The tap number equals the offers so far only while every earlier tap has brought
            // one, so this runs once, at the first miss.
            EXPECT_TRUE(game().IsActive("TipPanel")) << "the first tap without an offer";
        }
    }
    // Two in five of 300 taps is 120, with a standard deviation of about 8.5; the margin is nearly
    // three of those.
    EXPECT_NEAR(offers, 120, 25);
    EXPECT_THAT(seen, testing::ElementsAre("400 Tennis01", "600 Tennis02", "800 Tennis03"));
}

TEST_F(UpgradesTest, TheStrengthOfferStaysWithoutButtonsWhileItsRewardFlies) {
    Start().StepSeconds(1);
    OpenOffer(game(), "ADGetTennisPanel");
    game().Tap("ADGetTennisPanel/get");
    // Stops at the frame where the strength is stored; the times below run from that payment.
    ASSERT_TRUE(game().StepUntil([&] { return Stored("strength") > 0; }));
    EXPECT_TRUE(game().IsActive("ADGetTennisPanel/Tennis/strength"));
    EXPECT_FALSE(game().IsActive("ADGetTennisPanel/get") || game().IsActive("ADGetTennisPanel/return"));
    // The paid strength now covers the next upgrade, so the card is for sale again.
    EXPECT_EQ(MarkerOf(game(), "Atk"), "_Tennis");

    // The panel holds still at 1.9 s after the payment, is closing at 2.9 s and is gone at 3.1 s.
    game().StepSeconds(1.9);
    EXPECT_NE(game().LookOf("ADGetTennisPanel").state, "ADGetTennisPanel_out");
    game().StepSeconds(1);
    EXPECT_EQ(game().LookOf("ADGetTennisPanel").state, "ADGetTennisPanel_out");
    game().StepSeconds(0.2);
    EXPECT_FALSE(game().Find("ADGetTennisPanel"));
}

TEST_F(UpgradesTest, AClosingOfferIgnoresPresses) {
    Start().StepSeconds(1);
    OpenOffer(game(), "ADTennisLevUpPanel");
    game().Tap("ADTennisLevUpPanel/return");
    // Tap gives the name of what it hit, so the press did reach the button of the closing panel,
    // which must not ask for an advert.
    EXPECT_EQ(game().Tap("ADTennisLevUpPanel/levelUpBtn"), "levelUpBtn");
    game().StepSeconds(1);
    EXPECT_FALSE(game().Find("ADTennisLevUpPanel"));
    EXPECT_EQ(AdvertsAskedFor(), 0u);
}

TEST_F(UpgradesTest, ALevelThatComesLateShowsOnTheNextHomeScreen) {
    StartAtHome();
    game().StepSeconds(1);
    game().SetAdverts(AdvertMode::Manual);
    game().Tap("HomePanel/Atk");
    human().StartMatch();
    PlayStrokes(1);
    LeaveThroughThePause();
    // The advert was asked for before the match and completes only now, back at home, so its level
    // has to reach a card drawn after the request.
    Deliver({HostProtocol::kAdvertShown, HostProtocol::kAdvertCompleted, HostProtocol::kAdvertHidden});
    EXPECT_EQ(game().TextOf("HomePanel/AtkLevel"), "Lv2");
}

// --- The adverts

void Prepare(HarnessOptions& options) {
    // Makes four levels certain, so the checks can expect an exact figure.
    options.set["ADLevelUpFourProb"] = "100";
    options.store["goodHitLevel"] = 3;
}

// The free level and the offer of four, each asked for at home and paid in the middle of a rally.
TEST_F(UpgradesTest, ALevelThatComesDuringAMatchLeavesThatMatchsFigureAlone) {
    const struct {
        const char* offer;
        const char* button;
        int levels;
    } asks[] = {{"", "HomePanel/Atk", 1}, {"ADTennisLevUpPanel", "ADTennisLevUpPanel/levelUpBtn", 4}};
    for (const auto& ask : asks) {
        InChild([&] {
            SCOPED_TRACE(ask.button);
            Prepare(options);
            options.store["curRacketSkinId"] = "1002";  // one with a skill, which Good returns charge
            StartAtHome();
            game().StepSeconds(1);
            game().SetAdverts(AdvertMode::Manual);
            if (*ask.offer) OpenOffer(game(), ask.offer);
            game().Tap(ask.button);
            if (*ask.offer) {
                // Closes the panel with its advert still pending, so the reward arrives without
                // the panel that asked for it.
                game().Tap(std::string(ask.offer) + "/return");
                game().StepSeconds(0.3);
            }
            human().StartMatch();
            human().AimAt(Aim::Good);
            // Lost hit points and some charge are both needed: at full health or without energy, a
            // refill or a reset by the reward would not show.
            PlayUntil([] { return player().Hp() < player().MaxHp() && player().SkillEnergy() > 0; });
            // Keeps the rally from changing the figures while the advert is delivered.
            Pause();
            const auto figure = [] { return std::tuple(player().Hp(), player().MaxHp(), player().SkillEnergy()); };
            const auto before = figure();

            Deliver({HostProtocol::kAdvertShown, HostProtocol::kAdvertCompleted, HostProtocol::kAdvertHidden});
            // The store takes the levels at once, 3 + 1 = 4 or 3 + 4 = 7, while the figures of the
            // running match must not move.
            EXPECT_EQ(Stored("goodHitLevel"), 3 + ask.levels);
            EXPECT_EQ(figure(), before);
        });
    }
}

void StartMatch(Harness& game) {
    EXPECT_EQ(game.Tap("HomePanel/StartBtn"), "StartBtn");
}

// Neither the offer nor the home screen is left for the result to find.
void CloseAndStartMatch(Harness& game, const std::string& offer) {
    game.Tap(offer + "/return");
    game.StepSeconds(0.3);
    StartMatch(game);
}

// Serves both level adverts. The strength must stay as it was, since these levels are free, and
// the power box must agree with the player whether or not the advert was watched.
void ExpectLevels(const AdvertOutcome& outcome, int levels) {
    EXPECT_EQ(outcome.Gain("goodHitLevel"), outcome.watched ? levels : 0);
    EXPECT_EQ(outcome.Gain("strength"), 0);
    EXPECT_EQ(outcome.game.TextOf("TopPanel/CombatText"), std::to_string(GameManager::Instance->player->GetPower()));
}

const RewardedAdvert kFreeLevel{
    .tag = "atkLevelUp",
    .prepare = Prepare,
    .reach = [](Harness& game) { game.StepSeconds(1); },
    .button = "HomePanel/Atk",
    .leave = StartMatch,
    .check = [](const AdvertOutcome& outcome) { ExpectLevels(outcome, 1); },
};

const RewardedAdvert kLevelOffer{
    .tag = "LevelUp",
    .prepare = Prepare,
    .reach = [](Harness& game) { OpenOffer(game, "ADTennisLevUpPanel"); },
    .button = "ADTennisLevUpPanel/levelUpBtn",
    .leave = [](Harness& game) { CloseAndStartMatch(game, "ADTennisLevUpPanel"); },
    .check =
        [](const AdvertOutcome& outcome) {
            ExpectLevels(outcome, 4);
            // A watched advert closes the offer; one that was not watched leaves it open.
            EXPECT_EQ(outcome.game.IsActive("ADTennisLevUpPanel"), !outcome.watched);
        },
};

// Carries the amount from reach to check, which are separate lambdas with no other common state.
// Chance picks the amount, so it has to be read from the panel before the advert is asked for.
int offeredStrength = 0;

const RewardedAdvert kStrengthOffer{
    .tag = "getTennis",
    .prepare = Prepare,
    .reach =
        [](Harness& game) {
            OpenOffer(game, "ADGetTennisPanel");
            offeredStrength = std::stoi(game.TextOf("ADGetTennisPanel/number"));
        },
    .button = "ADGetTennisPanel/get",
    .leave = [](Harness& game) { CloseAndStartMatch(game, "ADGetTennisPanel"); },
    .check =
        [](const AdvertOutcome& outcome) {
            EXPECT_EQ(outcome.Gain("strength"), outcome.watched ? offeredStrength : 0);
            EXPECT_EQ(outcome.Gain("goodHitLevel"), 0);
            EXPECT_EQ(outcome.game.IsActive("ADGetTennisPanel"), !outcome.watched);
        },
};

INSTANTIATE_TEST_SUITE_P(Upgrades, RewardedAdvertTest, InEveryCase({kFreeLevel, kLevelOffer, kStrengthOffer}),
                         NameOfCase);

}  // namespace
