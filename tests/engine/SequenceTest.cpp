/*
 * Pins down how coroutines started on scene objects keep time and when they end. Small sequences
 * count their rounds or append to a text, and tests step the game and read these at set moments.
 * The counters and notes live in the tests and are held by reference, so they must outlast the
 * sequences that write to them.
 */
#include "support/StageTest.h"

namespace brimvalo {
namespace {

using SequenceTest = StageTest;

// Counts before each wait, so the number is one more than the waits that have ended.
Sequence Count(int& count, float seconds, bool realTime = false) {
    for (;;) {
        ++count;
        const Waiting wait = realTime ? WaitRealTime(seconds) : Wait(seconds);
        co_await wait;
    }
}

Sequence Note(std::string& notes, char note) {
    co_await NextFrame();
    notes += note;
}

// Waits for each note to end before it starts the next.
Sequence NoteBoth(std::string& notes) {
    co_await Note(notes, 'a');
    co_await Note(notes, 'b');
    notes += '.';
}

Sequence SwitchOff(SceneObject& owner, std::string& notes) {
    co_await NextFrame();
    owner.SetActive(false);
    notes += "ran on";
    co_await NextFrame();
    notes += " too far";
}

TEST_F(SequenceTest, WaitsLastWholeFrames) {
    Open("MainScreen"); // The entry scene would go on to the tutorial, which pauses.
    // A wait takes the seconds times 60 frames, but at least one: 0 seconds still last a frame,
    // and 0.583 * 60 = 34.98 becomes 35.
    const std::pair<float, int> waits[]{{0, 1}, {0.05f, 3}, {0.1f, 6}, {0.15f, 9}, {0.3f, 18}, {0.583f, 35}, {3, 180}};
    for (const auto& [seconds, frames] : waits) {
        int count = 0;
        const RunningSequence running = AddToWorld().Start(Count(count, seconds));
        EXPECT_EQ(count, 1) << "starting runs it to its first wait";
        EXPECT_EQ(FramesUntil([&] { return count == 2; }), frames) << seconds;
        // The sequence would go on for ever and write to the count of a round that is over.
        running.Stop();
    }
}

TEST_F(SequenceTest, APauseHoldsGameTimeAlone) {
    int game = 0, real = 0;
    SceneObject& owner = AddToWorld();
    owner.Start(Count(game, 0.5f));
    owner.Start(Count(real, 0.5f, true));
    GameClock().timeScale = 0;
    Wait(1);
    EXPECT_EQ(game, 1);
    // One at the start and one for each half second that really passed.
    EXPECT_EQ(real, 3);
    GameClock().timeScale = 1;
    Wait(0.5f);
    EXPECT_EQ(game, 2);
}

TEST_F(SequenceTest, AwaitsOthersInTurn) {
    std::string notes;
    const RunningSequence running = AddToWorld().Start(NoteBoth(notes));
    Driver().Step();
    EXPECT_EQ(notes, "a");
    Driver().Step();
    // Going from one awaited sequence to the next costs no frame of its own: the second starts in
    // the frame that ends the first, and the full stop comes in the same frame as the b.
    EXPECT_EQ(notes, "ab.");
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(SequenceTest, EndsForGoodWithItsOwner) {
    int switchedOff = 0, removed = 0;
    SceneObject &parent = AddToWorld(), &other = AddToWorld();
    parent.Add({}).Start(Count(switchedOff, 0));
    const Handle child = other.Add({});
    child->Start(Count(removed, 0));

    parent.SetActive(false);
    // Switching the parent on again doesn't revive the sequence, whose count stays at the 1 it got
    // on starting.
    parent.SetActive(true);
    other.Remove();
    // A handle reads as empty once its object is removed.
    EXPECT_FALSE(child);
    Wait(0.1f);
    EXPECT_EQ(switchedOff, 1);
    EXPECT_EQ(removed, 1);
}

TEST_F(SequenceTest, WhatIsAddedToARemovedObjectGoesWithIt) {
    SceneObject& parent = AddToWorld();
    parent.Remove();
    // Adding to a removed object and attaching to the result still work, but the handle is empty
    // from the start.
    const Handle late = parent.Add({}).Attach<Script>().object;
    EXPECT_FALSE(late);
    Wait(0.1f);
}

TEST_F(SequenceTest, RunsOnToItsNextWaitWhenItEndsItself) {
    std::string notes;
    SceneObject& owner = AddToWorld();
    owner.Start(SwitchOff(owner, notes));
    Wait(0.1f);
    // The sequence isn't cut off in the middle of a step. It goes on to its next wait after
    // switching off its owner, and is not resumed from there.
    EXPECT_EQ(notes, "ran on");
}

} // namespace
} // namespace brimvalo
