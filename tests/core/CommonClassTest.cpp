/*
 * Checks two timed sequences, a ring that empties and an object that moves, by counting the frames
 * until their callbacks run.
 */
#include "core/CommonClass.h"

#include "support/StageTest.h"

namespace brimvalo {
namespace {

using CommonClassTest = StageTest;

TEST_F(CommonClassTest, ARingEndsOneStepBeforeItIsEmpty) {
    Open("MainScreen"); // The entry scene would go on to the tutorial, which pauses.
    struct Case {
        float delay;
        int frames, arc;
    };
    // The frames go in threes. One second takes 57, which is 19 steps, and 18 degrees are left, a
    // twentieth of the ring. With no delay the callback has run before a frame passes and the ring
    // is still full.
    for (const auto& [delay, frames, arc] :
         {Case{0, 0, 360}, {0.1f, 3, 180}, {1, 57, 18}, {2.53f, 150, 4}, {3, 177, 6}}) {
        SceneObject& ring = AddToWorld();
        const SceneObject& sector = ring.Add({.name = "ProgB"});
        bool done = false;
        ring.Start(CommonClass::ProgressVal(ring, delay, [&done] { done = true; }));
        EXPECT_EQ(FramesUntil([&] { return done; }), frames) << delay;
        EXPECT_NEAR(sector.fill * 360, arc, 0.01) << delay;
    }
}

TEST_F(CommonClassTest, AMoveWaitsOutAPauseAndEndsOnItsMark) {
    // The parent is shifted and doubled in size, so the marks are only met if the move works in
    // world positions.
    SceneObject& mover = AddToWorld({.at = {50, 50}, .scale = 2}).Add({});
    bool arrived = false;
    GameClock().timeScale = 0;
    mover.Start(CommonClass::MoveTo(mover, {10, 20}, {310, -40}, 0.5f, [&arrived] { arrived = true; }));
    Wait(1);
    // Paused, the mover already stands on its starting mark but goes no further.
    EXPECT_EQ(mover.WorldPosition(), Vec2(10, 20));

    GameClock().timeScale = 1;
    Wait(0.25f);
    EXPECT_EQ(mover.WorldPosition(), Vec2(160, -10));
    // Half of the 0.5 seconds is spent, so 15 frames at 60 a second remain.
    EXPECT_EQ(FramesUntil([&] { return arrived; }), 15);
    EXPECT_EQ(mover.WorldPosition(), Vec2(310, -40));
}

} // namespace
} // namespace brimvalo
