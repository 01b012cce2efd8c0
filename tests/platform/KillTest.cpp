/*
 * Kills a program while it stores and checks that the folder still loads as a whole save.
 * KillWhileStoring counts inotify events on the save folder to pick the moment, then
 * ExpectAWholeSave starts a game on that folder and reads known values back. Both work on
 * options.saveFolder, so a test sets it first.
 */
#include "support/GameTest.h"
#include "support/Process.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <random>

namespace brimvalo {
namespace {

class KillTest : public GameTest {
protected:
    // Kills the program when it has made, written or renamed a file of the save that many times.
    Process::Outcome KillWhileStoring(const std::string& program, int changes, const std::string& input = "") {
        EndGame();
        // The watch is in place before the program starts, so that its very first change counts
        // too. The folder has to exist by now.
        const int watch = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(watch, options.saveFolder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
        Process process(fmt::format("{} --save '{}'", program, options.saveFolder), input);
        pollfd changed{watch, POLLIN, 0};
        constexpr int Patience = 120'000;
        // Too small for two of these events, so each read takes one.
        char event[sizeof(inotify_event) + 32];
        // Ends with changes above 0 if two minutes pass without an event, which the check after
        // the kill reports.
        while (changes > 0 && poll(&changed, 1, Patience) == 1 && read(watch, event, sizeof event) > 0)
            --changes;
        const Process::Outcome outcome = process.Kill();
        close(watch);
        EXPECT_EQ(changes, 0) << "it stopped storing: " << outcome.errors;
        return outcome;
    }

    void ExpectAWholeSave(const Scratch& folder) {
        StartAfresh();
        Driver().FlushSave();
        EXPECT_EQ(Stored("LIFECOUNT"), 5);
        EXPECT_EQ(Stored("BOOSTER5"), 3);
        EXPECT_THAT(folder.Files(), testing::Each(testing::Not(testing::HasSubstr("damaged"))));
    }
};

TEST_F(KillTest, TheGameSurvivesAKillAtEveryStepOfItsFirstSave) {
    for (int changes = 1; changes <= 9; ++changes) {
        SCOPED_TRACE(changes);
        const Scratch folder;
        options.saveFolder = folder.path;
        KillWhileStoring("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \"$BUILD/brimvalo\" --size 320x240", changes);
        ExpectAWholeSave(folder);
        // The game's writer may still be storing, and must be done before the folder goes.
        EndGame();
    }
}

TEST_F(KillTest, NothingThatWasStoredIsLostToKillsAtRandomMoments) {
    const Scratch folder;
    options.saveFolder = folder.path;
    // A fixed seed makes each run of the test kill after the same numbers of changes.
    std::mt19937 random(1);
    for (int round = 1; round <= 30; ++round) {
        SCOPED_TRACE(round);
        const int before = Stored("COINCOUNT");
        Driver().FlushSave();
        std::string commands;
        for (int gain = 1; gain <= 1000; ++gain)
            commands += fmt::format("set COINCOUNT {}\n", before + gain);

        const auto killed =
            KillWhileStoring("\"$BUILD/brimvalo-drive\"", 1 + static_cast<int>(random() % 60), commands);
        // A line of output confirms one command. With 200 coins before and 37 lines, 237 must be
        // stored, or 238 if the kill fell between the store and its answer.
        const int confirmed = before + static_cast<int>(std::ranges::count(killed.output, '\n'));
        ExpectAWholeSave(folder);
        EXPECT_THAT(Stored("COINCOUNT"), testing::AnyOf(confirmed, confirmed + 1));
    }
    EndGame();
}

} // namespace
} // namespace brimvalo
