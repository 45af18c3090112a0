#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/GameProgressData.h"
#include "engine/io/TempFolder.h"

extern char** environ;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// How many times the saving child is killed: a few dozen in the ordinary run, and as many as
// CRITTER_KILL_ROUNDS asks for (scripts/kill-saves).
int Rounds() {
    const char* asked = std::getenv("CRITTER_KILL_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 0;
    return rounds > 0 ? rounds : 40;
}

// Starts the saving child on the folder; returns its id and the end of the pipe it announces
// its first save on.
pid_t StartSaver(const std::string& folder, int& announcement) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string program = CRITTER_SAVE_LOOP;
    std::string argument = folder;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    announcement = pipeEnds[0];
    return pid;
}

// A child saves the record over and over and is killed at a random moment of its saving, again
// and again. Every time, "save.json" holds a whole record, the one before or a later one, and
// the only other file there may be is the one temporary file of the interrupted write.
TEST(SaveUnderKill, TheFileIsAlwaysAWholeRecordAndTemporaryFilesDoNotPileUp) {
    testing_support::TempFolder folder;
    const std::string save = folder.File("save.json");
    std::ofstream(save, std::ios::binary) << game::GameProgressData().ToJsonText();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 3000);

    int lastEnergy = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        int announcement = -1;
        const pid_t child = StartSaver(folder.Path(), announcement);
        ASSERT_GT(child, 0) << "cannot start " << CRITTER_SAVE_LOOP;
        char saved = 0;
        const bool saving = read(announcement, &saved, 1) == 1;
        close(announcement);
        if (saving) usleep(static_cast<useconds_t>(microseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(saving) << "the child stopped before its first save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;

        const std::set<std::string> names = folder.Names();
        for (const std::string& name : names) {
            EXPECT_TRUE(name == "save.json" || name == "save.json.tmp") << "round " << round << ": " << name;
        }
        ASSERT_TRUE(names.contains("save.json")) << "round " << round;
        const auto record = game::GameProgressData::FromJsonText(ReadFile(save));
        ASSERT_TRUE(record.Ok()) << "round " << round << ": " << record.Error;
        EXPECT_GT(record.Value->Energy, lastEnergy) << "round " << round << ": the child saved at least once";
        lastEnergy = record.Value->Energy;
    }
}

} // namespace
