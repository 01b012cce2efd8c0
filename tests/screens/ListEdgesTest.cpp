#include "screens/ScreenTest.h"

// A list runs on to the window's edge along its length, as the art behind it does, yet its last entry still scrolls
// fully into the picture, where controls keep.
namespace brimvalo {
namespace {

struct List {
    const char* scene;
    const char* view;
    const char* last; // Something in the last entry, which is its parent.
    bool horizontal;
};

constexpr List Lists[] = {{"ShopScreen", "scrollView", "BoostersCntText_9", true},
                          {"Achievements", "scrollRect", "Achmt_50/Desc", false}};

class ListEdgesTest : public ScreenTest {
protected:
    void Enter(const List& list) {
        if (list.horizontal) {
            Visit("MainScreen");
            Press("OnNavigateRoute_4");
        } else {
            Visit(list.scene);
        }
    }
};

TEST_F(ListEdgesTest, AListRunsOnToTheWindowsEdgeAndItsEndScrollsIntoThePicture) {
    for (const WindowSize size : {WindowSize{2916, 1080}, {1280, 1024}})
        for (const List& list : Lists) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", list.scene, size.width, size.height));
            options.size = size;
            StartAfresh();
            Enter(list);
            const auto along = [&list](Vec2 pixels) { return list.horizontal ? pixels.x : pixels.y; };
            const Rect view = Screen().View(), picture = Screen().Picture(), shown = Pixels(list.view);
            if (list.horizontal) {
                EXPECT_LE(shown.min.x, view.min.x);
            }
            EXPECT_GE(along(shown.max), along(view.max));

            // Scrolled to the end, the last entry ends near the picture's far edge, not short of it nor past it.
            ScrollView& scroll = *Object(list.view).Get<ScrollView>();
            scroll.ScrollTo(scroll.Range());
            Wait(0.1f);
            const Rect last = PixelsOf(*Object(list.last).parent);
            EXPECT_TRUE(picture.Contains(last.min) && picture.Contains(last.max));
            EXPECT_GT(along(last.max), along(picture.max) - along(picture.Size()) / 10);
        }
}

// What shows of a card past the picture answers a tap, and the wall behind doesn't take it.
TEST_F(ListEdgesTest, ACardPastThePictureTakesItsTap) {
    options.size = {2916, 1080};
    Enter(Lists[0]);
    const Rect picture = Screen().Picture(), button = Pixels("MakePurchase_23");
    ASSERT_GT(button.max.x, picture.max.x + 20);
    Driver().Tap({(picture.max.x + button.max.x) / 2, button.Centre().y});
    Wait(1);
    EXPECT_TRUE(Shown("AskPopS"));
    EXPECT_EQ(Text("AskText"), "5x Double Earning");
}

} // namespace
} // namespace brimvalo
