/*
 * Looks at what the game would draw, without comparing images: covered areas, the number of
 * batches, text layouts and the states of animators. It closes with content that names things
 * which don't exist.
 */
#include "support/StageTest.h"

#include <gmock/gmock.h>

namespace brimvalo {
namespace {

class PictureTest : public StageTest {
protected:
    // The square pixels covered by what is tinted `Marker`.
    float MarkedArea() {
        // Half the cross product of two edges is a triangle's area. Its sign depends on the
        // winding, hence the absolute value. Overlapping triangles would count twice.
        float area = 0;
        for (const DrawBatch& batch : Driver().game->Draw()) {
            for (std::size_t first = 0; first < batch.triangles.size(); first += 3) {
                const Vertex &a = batch.triangles[first], &b = batch.triangles[first + 1],
                             &c = batch.triangles[first + 2];
                if (a.r == Marker.r && a.b == Marker.b)
                    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
            }
        }
        return area;
    }

    static constexpr Color Marker = Rgb(0x010203);
};

TEST_F(PictureTest, BarsAndRingsShowTheirShare) {
    for (const auto kind : {Fill::Horizontal, Fill::Vertical, Fill::Radial}) {
        SceneObject& bar = AddToCanvas({.sprite = "Solid", .size = {200, 200}, .tint = Marker, .fillKind = kind});
        // Measured before fill is touched, so a new bar counts as full. It must not be 0, since
        // the shares below are divided by it.
        const float whole = MarkedArea();
        ASSERT_GT(whole, 0);
        // A fill above 1 shows no more than the whole.
        for (const float fill : {0.f, 0.375f, 0.75f, 1.5f}) {
            bar.fill = fill;
            EXPECT_NEAR(MarkedArea() / whole, std::min(fill, 1.f), 0.001);
        }
        bar.Remove();
    }
}

TEST_F(PictureTest, BatchesMergeOnlyPastWhatTheyDoNotTouch) {
    const std::string food = "food", text = "text";
    Batcher batcher;
    batcher.BatchFor(&food, {}, Box(10, 10));
    batcher.BatchFor(&text, {}, Box(10, 10));
    // The food at 45 to 55 doesn't touch the text at -5 to 5, so it can join the first batch,
    // which is drawn before the text.
    batcher.BatchFor(&food, {}, Box(10, 10, {50, 0}));
    EXPECT_EQ(batcher.Batches().size(), 2u);
    // This one spans 0 to 10 and overlaps the text. Joining the first batch would put it
    // underneath, so a third is needed.
    batcher.BatchFor(&food, {}, Box(10, 10, {5, 0}));
    EXPECT_EQ(batcher.Batches().size(), 3u);
}

TEST_F(PictureTest, TextWrapsAndThenShrinksToItsRoom) {
    const std::string words = "Reward not available, Please try again later!";
    // The same words and width with room for four lines and then for one. Wrapping is tried first,
    // so the roomy layout keeps its size of 30.
    const TextLayout roomy = Driver().game->font.Lay(words, {.size = 30, .width = 300, .lines = 4});
    const TextLayout tight = Driver().game->font.Lay(words, {.size = 30, .width = 300, .lines = 1});
    EXPECT_EQ(roomy.size, 30);
    EXPECT_GT(roomy.bounds.Size().y, 60);
    EXPECT_LT(tight.bounds.Size().y, 30);
    for (const TextLayout& layout : {roomy, tight}) {
        EXPECT_LE(layout.bounds.Size().x, 300);
        // The six spaces have no letters, and nothing is cut off to make the text fit.
        EXPECT_EQ(layout.letters.size(), words.size() - 6);
    }
}

TEST_F(PictureTest, AnimatorsFollowTheirClockAndStartOverWhenSwitchedOnAgain) {
    const Animation states{
        .states = {{"Rest", clips::Still()}, {"Tap", clips::Squash(), "Done"}, {"Done", clips::Still()}},
        .triggers = {{"Go", "Tap"}}};
    AddToWorld({.name = "InGame"}).Animate(states).SetTrigger("Go");
    // The popup's animator runs on through the pause because its parent keeps real time.
    AddToWorld({.realTime = true}).Add({.name = "InPopup"}).Animate(states).SetTrigger("Go");
    GameClock().timeScale = 0;
    Wait(1);
    EXPECT_EQ(State("InGame"), "Tap");
    EXPECT_EQ(State("InPopup"), "Done");

    // Switching off the parent is enough to send the child's animator back to its first state.
    Object("InPopup").parent->SetActive(false);
    Object("InPopup").parent->SetActive(true);
    EXPECT_EQ(State("InPopup"), "Rest");
}

TEST_F(PictureTest, WhatContentLacksIsHarmlessAndLoggedOnce) {
    SceneObject& object = AddToWorld();
    const std::string scene = SceneName();
    // Drops what was logged up to here, so that only the five faults below are counted.
    Driver().system.log.clear();
    // The second round repeats all five faults and must add nothing to the log.
    for (int again = 0; again < 2; ++again) {
        object.Find("Child").SetText("unseen");
        object.Play("State");
        object.SetTrigger("Trigger");
        object.SetSprite("Sprite");
        Driver().game->scenes.Load("Scene");
        Driver().Step();
    }
    EXPECT_EQ(SceneName(), scene);
    EXPECT_EQ(Driver().game->host.TakeFaults().size(), 5u);
    EXPECT_THAT(Driver().system.log, testing::Contains(testing::StartsWith("Content fault")).Times(5));
}

} // namespace
} // namespace brimvalo
