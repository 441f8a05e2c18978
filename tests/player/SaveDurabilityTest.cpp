#include "player/PlayersManager.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/FileUtils.h"
#include "support/TempDir.h"

namespace {

// Saves without end, each record one step on from the last: its score and
// its level-start score always equal, so a torn record shows. Tells the
// parent through the pipe once the first save is done.
[[noreturn]] void SaveForever(const std::string& dataPath, int ready)
{
    FileUtils::SetDataPath(dataPath);
    PlayersManager players;
    for (bool first = true;; first = false) {
        ++players.score;
        players.level_start_score = players.score;
        players.SaveState();
        if (first && write(ready, "s", 1) != 1)
            _exit(1);
    }
}

// The record on disk; false when there is none yet.
bool ReadSaved(const std::string& path, PlayerRecord& record, std::streamsize& size)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    in.read(reinterpret_cast<char*>(&record), sizeof record);
    size = in.gcount();
    in.get();
    if (!in.eof())
        size = sizeof record + 1;
    return true;
}

TEST(SaveDurabilityTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecord)
{
    TempDir data;
    const std::string path = data / PlayersManager::kSaveFile;
    std::mt19937 random(20261227);
    // Each save takes well under a millisecond: kills land anywhere in one.
    std::uniform_int_distribution<int> pause(0, 2000);
    int32_t last = 0;
    int intact = 0;
    for (int kill = 0; kill < 1000; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForever(data.path(), ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        close(ready[1]);
        usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;

        PlayerRecord saved;
        std::streamsize size = 0;
        ASSERT_TRUE(ReadSaved(path, saved, size)) << "the save vanished at kill " << kill;
        ASSERT_EQ(size, static_cast<std::streamsize>(sizeof saved)) << "kill " << kill;
        ASSERT_EQ(saved.score, saved.level_start_score) << "a torn record at kill " << kill;
        ASSERT_GT(saved.score, last) << "an older record came back at kill " << kill;
        last = saved.score;
        ++intact;
    }
    EXPECT_EQ(intact, 1000);
    EXPECT_GT(last, 0);
}

}  // namespace
