/*
 * Feeds pointer events to buttons and scroll lists and counts the clicks that come of them. Send
 * only queues an event, so nothing happens until the test lets frames run, whereas the driver's
 * Tap and Drag act out whole gestures. Positions are window pixels, with an object added at no
 * particular place lying under Middle.
 */
#include "support/StageTest.h"

namespace brimvalo {
namespace {

using enum PointerEvent::Kind;

class ControlsTest : public StageTest {
protected:
    SceneObject& AddCounter(SceneObject& object) {
        object.Attach<Button>([this] { ++clicks; });
        return object;
    }

    void Send(PointerEvent::Kind kind, Vec2 at, int finger = 0) {
        Driver().game->input.Queue({kind, finger, at.x, at.y});
    }

    static constexpr Vec2 Middle{960, 540}, Aside{200, 540};
    int clicks = 0;
};

TEST_F(ControlsTest, TapsShorterThanAFrameAreNotLost) {
    AddCounter(AddToCanvas({.tapArea = Box(100, 100)}));
    // All four events wait in the queue before the first frame runs.
    for (const auto kind : {Down, Up, Down, Up})
        Send(kind, Middle);
    Driver().Step(4);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, OnlyAFirstFingerThatStaysOnAFreeButtonClicks) {
    SceneObject& button = AddCounter(AddToCanvas({.tapArea = Box(100, 100)}));
    // Neither leaving the button before the release nor arriving on it with the finger down is a
    // click.
    Driver().Drag(Middle, Aside);
    Driver().Drag(Aside, Middle);

    Send(Down, Middle);
    Send(Cancel, Middle);

    Send(Down, Aside);
    // A second finger taps the button while the first is held elsewhere.
    Send(Down, Middle, 1);
    Send(Up, Middle, 1);
    Send(Up, Aside);

    Send(Down, Middle);
    Wait(0.2f);
    // Added later to the same parent, the backdrop lies in front of the button when the finger
    // lifts.
    button.parent->Add({.name = "Backdrop", .tapArea = Box(300, 300)});
    Send(Up, Middle);
    Wait(0.2f);
    EXPECT_EQ(clicks, 0);

    // Raises the button above the backdrop, to show that it still works and was only covered.
    button.layer = 1001;
    Driver().Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, APressOnWhatIsStillComingInGoesNowhere) {
    const struct {
        bool holderMoves;
        std::string state;
        bool swallowed;
    } cases[] = {{false, "In", true}, {true, "In", true}, {false, "Out", false}};
    // Only the state marked as entry swallows presses. Idle comes first, so both objects rest
    // until one is told to play.
    const Animation moves{.states = {{"Idle", clips::Still()},
                                     {.name = "In", .clip = clips::PopIn(0.5f), .entry = true},
                                     {"Out", clips::PopOut(0.5f)}}};
    for (const auto& [holderMoves, state, swallowed] : cases) {
        SCOPED_TRACE(testing::Message() << state << (holderMoves ? " on the holder" : " on the button"));
        clicks = 0;
        SceneObject& holder = AddToCanvas({.realTime = true}).Animate(moves);
        SceneObject& button = AddCounter(holder.Add({.tapArea = Box(100, 100)}).Animate(moves));
        (holderMoves ? holder : button).Play(state);
        Driver().Tap(Middle);
        EXPECT_EQ(clicks, swallowed ? 0 : 1);
        EXPECT_TRUE(Driver().game->input.overControl); // So that nothing below takes it either.

        (holderMoves ? holder : button).Play(state);
        // The press falls within the half second of the clip and the release after it. What counts
        // is when the finger went down, so a swallowed press stays lost.
        Send(Down, Middle);
        Wait(0.6f);
        Send(Up, Middle);
        Driver().Step(2);
        EXPECT_EQ(clicks, swallowed ? 0 : 2);
        Driver().Tap(Middle);
        EXPECT_EQ(clicks, swallowed ? 1 : 3);
        // Clears the spot, so that the next case's button isn't covered by this one.
        holder.parent->Remove();
    }
}

TEST_F(ControlsTest, AListIsFlungWithoutClickingAndComesToRestWithinItsEnds) {
    SceneObject& view = AddToCanvas({.tapArea = Box(400, 200)});
    SceneObject& content = view.Add({});
    const ScrollView& list = view.Attach<ScrollView>(content, ScrollView::Axis::Horizontal, 1000.f, view.tapArea);
    AddCounter(content.Add({.name = "Inside", .at = {200, 0}, .tapArea = Box(380, 100)}));
    // Reaches from 450 to 550, outside the view of 400, so a tap there must not get through.
    AddCounter(content.Add({.name = "CroppedAway", .at = {500, 0}, .tapArea = Box(100, 100)}));
    Tap("CroppedAway");
    EXPECT_EQ(clicks, 0);
    Tap("Inside");
    EXPECT_EQ(clicks, 1);

    // The drag starts on the Inside button, but scrolling takes the press away from it.
    Driver().Drag(Middle, Middle - Vec2{150, 0});
    EXPECT_EQ(clicks, 1);
    const float letGoAt = list.Offset();
    Wait(2);
    EXPECT_GT(list.Offset(), letGoAt + 50);

    Driver().Wheel(-40);
    Wait(3);
    // The far end is the content's 1000 less the view's 400. The wheel asks for more than that,
    // and the list comes to rest exactly there.
    EXPECT_FLOAT_EQ(list.Offset(), 600);
    Driver().Wheel(40);
    Wait(3);
    EXPECT_FLOAT_EQ(list.Offset(), 0);
}

TEST_F(ControlsTest, TheHitTestSeesThroughTheCameraAndTakesTheFrontmost) {
    SceneObject& front = AddToWorld({.at = {300, 100}, .tapArea = Box(20, 20), .layer = 1});
    SceneObject& behind = AddToWorld({.at = {300, 100}, .scale = 2, .tapArea = Box(20, 20)});
    Stage().camera = {.position = {300, 100}, .size = 105};
    EXPECT_EQ(Stage().HitTest(Middle), &front);
    // 75 pixels are 15 units from the middle. The front object reaches 10 units and the doubled
    // one 20, so only the latter is hit. At 105 pixels, 21 units, both are missed.
    EXPECT_EQ(Stage().HitTest(Middle + Vec2{75, 0}), &behind); // Five pixels to a unit.
    EXPECT_EQ(Stage().HitTest(Middle + Vec2{105, 0}), nullptr);
    front.SetActive(false);
    EXPECT_EQ(Stage().HitTest(Middle), &behind);
}

} // namespace
} // namespace brimvalo
