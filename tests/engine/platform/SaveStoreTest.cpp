/*
 * Checks that SaveStore brings its values back from disk after a restart, a damaged file, a full
 * disk or a kill in mid-commit. Values change in memory first and reach the folder through Commit,
 * so the tests judge a store by opening a second one on the same folder.
 */
#include "engine/platform/SaveStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "engine/platform/Files.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

void SaveGold(const TempFolder& folder, int gold) {
    SaveStore store(folder.path());
    store.SetInt("gold", gold);
    store.Commit();
}

TEST(SaveStore, KeepsIntegersAndAnyBytesAcrossARestart) {
    const TempFolder folder;
    // The length is given because the text holds a zero byte.
    const std::string awkward("\"网球\"\n\\ \0\xff", 13);
    SaveStore store(folder / "not/there/yet");
    store.SetInt("gold", -2147483647 - 1);
    store.SetString(awkward, awkward);
    store.SetString("", "");
    store.SetInt("gone", 1);
    store.Commit();
    store.Remove("gone");
    // Remove has not been committed yet, so a second store still finds the value on disk.
    EXPECT_TRUE(SaveStore(folder / "not/there/yet").Has("gone"));
    store.Commit();

    const SaveStore restarted(folder / "not/there/yet");
    EXPECT_EQ(restarted.values(), store.values());
    EXPECT_FALSE(restarted.Has("gone"));
    EXPECT_EQ(restarted.GetString("gold", "other type"), "other type");
    EXPECT_EQ(restarted.GetInt(awkward, 7), 7);
}

TEST(SaveStore, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    const TempFolder folder;
    SaveGold(folder, 1);
    SaveGold(folder, 2);
    const std::string good = ReadFile(folder / "save.txt").value();
    std::string garbled = good;
    garbled[garbled.rfind('2')] = '9';

    int number = 0;
    for (const std::string& damaged : {good.substr(0, good.size() - 3), garbled, std::string()}) {
        ReplaceFile(folder / "save.txt", damaged);
        CaptureStderr();
        EXPECT_EQ(SaveStore(folder.path()).GetInt("gold"), 1);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("damaged"));
        // Saves over the recovered state, so that the next round again finds 1 in the previous
        // file.
        SaveGold(folder, 2);
        EXPECT_EQ(ReadFile(folder / ("save.damaged-" + std::to_string(++number) + ".txt")), damaged);
    }
    EXPECT_EQ(SaveStore(folder.path()).GetInt("gold"), 2);
}

TEST(SaveStore, AFullDiskIsToldOnceKeepsTheOldFileAndIsTriedAgain) {
    const TempFolder folder;
    SaveGold(folder, 1);
    SaveStore store(folder.path());
    const auto playFrames = [&] {
        for (int frame = 0; frame < 500; ++frame) store.Commit();
    };

    // Room for the message, which goes to a file here, but not for the save.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, since an unprivileged process could not raise the hard one again.
    const rlimit full{1000, usual.rlim_max};
    // Without this the signal for an oversized file would kill the process instead of letting the
    // write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    store.SetInt("gold", 2);
    store.SetString("long", std::string(2000, 'x'));
    playFrames();
    setrlimit(RLIMIT_FSIZE, &usual);
    const std::string told = GetCapturedStderr();

    EXPECT_THAT(told, HasSubstr("Cannot save"));
    EXPECT_EQ(std::ranges::count(told, '\n'), 1);
    EXPECT_EQ(SaveStore(folder.path()).GetInt("gold"), 1);
    // Nothing is set anew, so these commits must still know that the failed change is unsaved.
    playFrames();
    EXPECT_EQ(SaveStore(folder.path()).GetInt("gold"), 2);
}

TEST(SaveStore, AProcessKilledWhileCommittingRestartsIntoTheOldOrTheNewState) {
    const TempFolder folder;
    // The letter follows from the generation, 27 giving 'b' for example, so a number saved with
    // the filler of its neighbour is noticed. Generation 0 is the empty folder, which has no
    // filler yet.
    const auto filler = [](int generation) { return std::string(generation == 0 ? 0 : 20'000, 'a' + generation % 26); };
    std::minstd_rand random;
    for (int round = 0; round < 100; ++round) {
        // The child reports each generation once it is committed.
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        int committed = 0;
        {
            const ChildProcess victim([&] {
                SaveStore store(folder.path());
                // The generation found on disk is reported before the first commit, so the
                // parent's first read gets a number and shows that the child is running.
                for (int generation = store.GetInt("generation"); write(reports[1], &generation, sizeof(int)) > 0;) {
                    store.SetInt("generation", ++generation);
                    store.SetString("filler", filler(generation));
                    store.Commit();
                }
                return "";
            });
            // If the parent kept this end open, the reading loop after the kill would never see
            // the end of the pipe.
            close(reports[1]);
            ASSERT_GT(read(reports[0], &committed, sizeof(int)), 0);
            usleep(random() % 8000);
        }
        while (read(reports[0], &committed, sizeof(int)) > 0) continue;
        close(reports[0]);

        const SaveStore restarted(folder.path());
        const int generation = restarted.GetInt("generation");
        // The child may die after a commit but before its report, so the disk can be one
        // generation ahead, but not more.
        ASSERT_THAT(generation, testing::AnyOf(committed, committed + 1));
        ASSERT_TRUE(restarted.GetString("filler") == filler(generation));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "save.damaged-1.txt"));
}

}  // namespace
