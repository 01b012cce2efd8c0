/*
 * Feeds the pacer computed display times in seconds and checks how many game steps it gives back
 * for them.
 */
#include "platform/FramePacer.h"

#include <gtest/gtest.h>

namespace brimvalo {
namespace {

TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {24, 50, 60, 75, 120, 144, 240}) {
        FramePacer pacer(60);
        int steps = 0;
        // Advance takes the time since the start, not since the last frame: at 24 Hz, frame 240
        // passes 10.0, by which 600 steps are due.
        for (int frame = 1; frame <= 10 * hertz; ++frame)
            steps += pacer.Advance(static_cast<double>(frame) / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
}

TEST(FramePacer, DoesNotStutterOnAJitteryDisplayNearItsOwnRate) {
    FramePacer pacer(60);
    int uneven = 0;
    for (int frame = 1; frame <= 6000; ++frame)
        uneven += pacer.Advance(frame / 59.94 + (frame % 2) * 0.002) != 1;
    // The display falls six frames behind in that time.
    EXPECT_LE(uneven, 6);
}

TEST(FramePacer, ResumesAfterAStallWithoutFastForwarding) {
    FramePacer pacer(60);
    // Thirty seconds would be worth 1800 steps at full rate.
    EXPECT_LE(pacer.Advance(30), 6);
    EXPECT_EQ(pacer.Advance(30 + 1.0 / 60), 1);
}

} // namespace
} // namespace brimvalo
