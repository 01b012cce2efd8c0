/*
 * Checks with plain arithmetic, and no game running, how the picture and the wider view around it
 * are placed in windows of several shapes.
 */
#include "engine/Display.h"

#include <gtest/gtest.h>

namespace brimvalo {
namespace {

constexpr Vec2 Normal{1024, 768}, ExtraWide{1342.4f, 620};

struct Window {
    const char* name;
    // Notches are kept clear on both sides, x at the left and right, y at the top and bottom.
    Vec2 size, notches, canvas;
    float viewWidth; // Pixels: the whole window, or less beyond 2.7:1.
};

constexpr Window Windows[] = {
    {"a phone under its notches", {1688, 780}, {94, 42}, ExtraWide, 1688},
    {"a 5:4 monitor", {1280, 1024}, {}, Normal, 1280},
    {"a 4:3 picture in a 16:10 window", {1280, 800}, {}, Normal, 1280},
    {"2.7:1", {2916, 1080}, {}, ExtraWide, 2916},
    {"3:1, past the widest view", {3240, 1080}, {}, ExtraWide, 2916},
};

TEST(DisplayTest, ThePictureFitsClearOfTheNotchesAndTheViewReachesTheWindowsEdges) {
    for (const auto& [name, size, notches, canvas, viewWidth] : Windows) {
        Display display(size);
        display.notches = notches;
        display.canvasSize = canvas;
        const Rect picture = display.Picture(), view = display.View();
        const Vec2 before = picture.min - notches, after = size - notches - picture.max;
        EXPECT_GE(std::min({before.x, before.y, after.x, after.y}), -0.01f) << name;
        // One direction must have no room left. The phone has 1500 by 696 between its notches. Its
        // picture fills the 1500 and is about 693 high, so some 3 pixels remain above and below
        // together.
        EXPECT_NEAR(std::min(before.x + after.x, before.y + after.y), 0, 0.01f) << name << ": as large as it fits";
        EXPECT_NEAR(picture.Centre().x, size.x / 2, 0.01f) << name;
        EXPECT_NEAR(view.Size().x, viewWidth, 0.5f) << name;
        EXPECT_NEAR(view.Size().y, size.y, 0.5f) << name;
    }
}

} // namespace
} // namespace brimvalo
