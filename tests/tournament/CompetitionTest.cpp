/*
 * Checks how tournaments are seeded, opened to the player, stored and shown as a ladder. The tests
 * prepare stored values or table rows, start the game and then compare views of the same state:
 * the records in RecordUtil, the JSON text in the store and the nodes of the list panel. Ids such
 * as 1001 link them all, being the key of the table row, the key of the record and the name of the
 * node.
 */
#include <set>

#include "framework/config/Tables.h"
#include "harness/MatchTest.h"
#include "tournament/CompetitionManager.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr const char* kRecords = "competitionDataDict";
constexpr const char* kFirstCompleted =
    R"({"keys":["1001"],"values":[{"configId":"1001","leftCDTime":5,"isCompleted":true}]})";

class CompetitionTest : public MatchTest {
protected:
    void OpenList() const {
        game().OpenTournament();
        game().StepSeconds(0.5);
    }

    // The connectors between tournaments are children of the same node, so their names are
    // returned too.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const Node* child : game().Get("CompetitionHomePanel/Content").children()) names.push_back(child->name());
        return names;
    }

    // Gives each entrant as id@level, such as a@1, in the order in which matchPlaceDict is walked,
    // so the same entrants in other places can give another vector. It also checks that each place
    // lies from 0 to kPlaces - 1.
    static std::vector<std::string> Seated(const CompetitionData& record) {
        std::vector<std::string> entrants;
        for (const auto& [place, entrant] : record.matchPlaceDict) {
            EXPECT_TRUE(place >= 0 && place < CompetitionData::kPlaces);
            entrants.push_back(entrant.id + '@' + std::to_string(entrant.level));
        }
        return entrants;
    }

    // Builds one table row with %^% between its fields; callers join rows with %-%. The ids and
    // levels are comma-separated lists that pair up by position.
    static std::string Row(const std::string& key, const std::string& ids, const std::string& levels) {
        return key + "%^%Cup%^%1%^%60%^%" + ids + "%^%" + levels + "%^%0%^%0%^%%^%";
    }
};

TEST_F(CompetitionTest, SeedingSeatsSevenOpponentsAndThePlayerAtRandom) {
    options.store["playerLevel"] = 9;
    Start();
    // The first row offers eight opponents, but the player takes one of the places, so h is left
    // out. The level of g is padded with spaces and must still read as 7.
    CompetitionTemplate::SetSerializeCsv(Row("long", "a,b,c,d,e,f,g,h", "1,2,3,4,5,6, 7 ,8") + "%-%" +
                                         Row("short", "a,b,c", "4,x"));
    CompetitionData record;
    record.configId = "long";
    std::set<std::vector<std::string>> seatings;
    // One seating proves nothing about chance, so five are drawn. The set keeps equal ones once,
    // and more than one must remain.
    for (int i = 0; i < 5; ++i) {
        record.Reset(true);
        EXPECT_THAT(Seated(record), UnorderedElementsAre("a@1", "b@2", "c@3", "d@4", "e@5", "f@6", "g@7", "player@9"));
        seatings.insert(Seated(record));
    }
    EXPECT_GT(seatings.size(), 1u);

    // The unreadable level x counts as 1, which gives b@1, and c has no level at all and gets no
    // seat.
    record.configId = "short";
    record.Reset(true);
    EXPECT_THAT(Seated(record), UnorderedElementsAre("a@4", "b@1", "player@9"));
}

TEST_F(CompetitionTest, EntryNeedsTheLevelAndTheTournamentBefore) {
    Start();
    const int first = CompetitionTemplate::Dic().at("1001").level, second = CompetitionTemplate::Dic().at("1002").level;
    // Each case completes at most one tournament. Being completed itself opens neither 1001 one
    // level too low nor 1002 without 1001, and 1003 is not opened by 1001, which lies two rungs
    // below it.
    const struct {
        const char* key;
        int level;
        const char* completed;
        bool open;
    } cases[] = {
        {"1001", first - 1, "1001", false}, {"1001", first, "", true},           {"1002", second, "", false},
        {"1002", second, "1002", false},    {"1002", second - 1, "1001", false}, {"1002", second, "1001", true},
        {"1003", 99, "1001", false},
    };
    for (const auto& [key, level, completed, open] : cases) {
        RecordUtil::playerLevel = level;
        // The loop variable is a std::string so that == compares text, where two const char* would
        // compare addresses. Both flags are set anew for each case, so none carries over into the
        // next.
        for (const std::string id : {"1001", "1002"}) RecordUtil::competitionDataDict[id].isCompleted = id == completed;
        EXPECT_EQ(CompetitionManager::Instance()->CheckCompetitionCanEnter(key), open)
            << key << " at level " << level << " after " << completed;
    }
}

TEST_F(CompetitionTest, LoadingKeepsWhatItCanAndGoesOn) {
    // Empty or malformed text gives no records, a key without a value is dropped, and a record of
    // an unknown tournament is kept.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"{not json", 0},
        {R"({"keys":["1001","1002"],"values":[{"configId":"1001"}]})", 1},
        {R"({"keys":["gone"],"values":[{"configId":"gone"}]})", 1},
    };
    for (const auto& [text, records] : cases) {
        SCOPED_TRACE(text);
        options.store = {{kRecords, text}, {"playRoundWinTimes", 2}};
        // A structured binding could not be captured by name before C++20, so the init-capture
        // makes a copy of it.
        InChild([&, records = records] {
            Start().TakeErrors();
            EXPECT_EQ(RecordUtil::competitionDataDict.size(), records);
            // This value is stored beside the records and must load in each case, which shows that
            // bad records do not stop the rest.
            EXPECT_EQ(RecordUtil::playRoundWinTimes, 2);
        });
    }
}

TEST_F(CompetitionTest, ARecordThatNamesNoTournamentIsSetAsideAndMadeAnew) {
    // The first value lacks its configId. The whole text is kept under the .damaged key, while the
    // main key is written back with 1002 alone and its missing leftCDTime filled in as 0.
    const std::string stored =
        R"({"keys":["1001","1002"],"values":[{"leftCDTime":5,"isCompleted":true},{"configId":"1002","isCompleted":true}]})";
    options.store.insert({{"playerLevel", 99}, {kRecords, stored}});
    Start();
    EXPECT_EQ(game().store().GetString(std::string(kRecords) + ".damaged"), stored);
    EXPECT_EQ(game().store().GetString(kRecords),
              R"({"keys":["1002"],"values":[{"configId":"1002","leftCDTime":0,"isCompleted":true}]})");

    OpenList();
    EXPECT_EQ(game().TextOf("CompetitionHomePanel/1001/level"),
              std::to_string(CompetitionTemplate::Dic().at("1001").level));
    // Opening the list made this record afresh: its places are filled, and the completion in the
    // damaged one is lost.
    const CompetitionData& remade = RecordUtil::competitionDataDict.at("1001");
    EXPECT_EQ(remade.configId, "1001");
    EXPECT_FALSE(remade.isCompleted);
    EXPECT_EQ(remade.matchPlaceDict.size(), std::size_t{CompetitionData::kPlaces});
    EXPECT_TRUE(RecordUtil::competitionDataDict.at("1002").isCompleted);
}

TEST_F(CompetitionTest, AListedTournamentIsStoredAndCoolsDownFromTheNextStart) {
    options.store["playerLevel"] = 99;
    InChild([&] {
        Start();
        for (int visit = 0; visit < 2; ++visit) {
            OpenList();
            EXPECT_FALSE(game().IsActive("CompetitionHomePanel/1001/time"));
            game().Tap("CompetitionHomePanel/Return");
            EXPECT_FALSE(game().Find("CompetitionHomePanel"));
        }
        // With nothing completed, 1001 is the one tournament open at level 99, and it alone has a
        // record, even after two visits.
        EXPECT_EQ(game().store().GetString(kRecords),
                  R"({"keys":["1001"],"values":[{"configId":"1001","leftCDTime":0,"isCompleted":false}]})");
    });
    // These 10.4 seconds and the half second in OpenList make about 10.9, so a cooldown of 60
    // would have 49.1 left and show 49, which is 60 - 11.
    Start().MoveClock(10.4);
    OpenList();
    EXPECT_TRUE(game().IsActive("CompetitionHomePanel/1001/time"));
    EXPECT_EQ(game().TextOf("CompetitionHomePanel/1001/time"),
              std::to_string(CompetitionTemplate::Dic().at("1001").cdTime - 11));
}

TEST_F(CompetitionTest, TheListIsALadderWhoseOpenRungsLeadToTheBracket) {
    options.store.insert({{"playerLevel", 99}, {kRecords, kFirstCompleted}});
    Start();
    OpenList();
    EXPECT_THAT(Listed(), ElementsAre("1003", "PromoteProgress", "1002", "PromoteProgress", "1001"));
    // Counted from 0, #1 is the connector between 1003 and 1002, empty while 1002 is not
    // completed. #3 joins 1002 to 1001 and is full because 1001 is.
    EXPECT_EQ(game().Get("CompetitionHomePanel/Content/#1/s").localScale(), Vec3(0, 1, 1));
    EXPECT_EQ(game().Get("CompetitionHomePanel/Content/#3/s").localScale(), Vec3(1));
    EXPECT_EQ(game().TextOf("CompetitionHomePanel/1003/level"),
              std::to_string(CompetitionTemplate::Dic().at("1003").level));

    game().Tap("CompetitionHomePanel/1003");
    EXPECT_EQ(game().TextOf("TipPanel/Text"), "Can not enter this match");
    // A refused tap must not leave a record behind.
    EXPECT_FALSE(RecordUtil::competitionDataDict.contains("1003"));

    game().Tap("CompetitionHomePanel/1002");
    EXPECT_FALSE(game().Find("CompetitionHomePanel"));
    // The bracket stays for about two seconds and keeps taps from the home panel meanwhile: after
    // 1.9 the start button cannot be hit, and 0.2 later the bracket has gone.
    game().StepSeconds(1.9);
    EXPECT_EQ(game().Tap("HomePanel/StartBtn"), std::nullopt);
    EXPECT_TRUE(game().IsActive("CompetitionTablePanel"));
    game().StepSeconds(0.2);
    EXPECT_FALSE(game().Find("CompetitionTablePanel"));
    EXPECT_TRUE(game().IsActive("HomePanel"));
}

TEST_F(CompetitionTest, ARowWithoutAnItemTemplateIsLeftOut) {
    Start();
    CompetitionTemplate::SetSerializeCsv(Row("first", "", "") + "%-%" + Row("1002", "", "") + "%-%" +
                                         Row("last", "", ""));
    OpenList();
    // Both neighbours are left out, and no connector may remain hanging beside 1002.
    EXPECT_THAT(Listed(), ElementsAre("1002"));
}

}  // namespace
