#pragma once

#include "engine/Geometry.h"
#include "engine/SingleInstance.h"

namespace brimvalo {

// The picture, fitted into the window at the largest scale that shows it whole and clear of the notches, in the
// window's middle. The canvas spans the picture, with 0,0 in the middle. The view reaches past it to the window's
// edges, as far as a shape of 5:4 and 2.7:1, and each scene's art runs on there, under the notches too; controls and
// texts stay on the picture.
class Display : public SingleInstance<Display> {
public:
    explicit Display(Vec2 size) : SingleInstance(this), screenSize(size), windowSize(size), canvasSize(size) {}

    const Vec2 screenSize; // Pixels, as the game found them at its start.
    Vec2 windowSize;       // Pixels; the host keeps it current.
    Vec2 notches;    // Pixels that the picture keeps clear of at either side, and at the top and bottom; the same.
    Vec2 canvasSize; // Canvas units; the game chooses it once.

    Transform CanvasToPixels() const { return {{Scale(), 0}, {0, -Scale()}, windowSize / 2}; }

    static constexpr float TallestView = 1.25f, WidestView = 2.7f; // Width over height.

    // In window pixels.
    Rect Picture() const { return CanvasToPixels()(Box(canvasSize.x, canvasSize.y)); }
    Rect View() const { return CanvasToPixels()(Box(ViewSize().x, ViewSize().y)); }

    // In canvas units, about the picture's middle: what the window shows, and the most that a window of any shape
    // shows, the widest and the tallest view at once. What is to cover the screen whatever its shape spans `Reach`.
    Vec2 ViewSize() const {
        const Vec2 window = windowSize / Scale(), reach = Reach();
        return {std::min(window.x, reach.x), std::min(window.y, reach.y)};
    }
    Vec2 Reach() const {
        return {std::max(canvasSize.x, canvasSize.y * WidestView), std::max(canvasSize.y, canvasSize.x / TallestView)};
    }

private:
    // Window pixels to a canvas unit.
    float Scale() const {
        const Vec2 room = windowSize - notches * 2;
        return std::min(room.x / canvasSize.x, room.y / canvasSize.y);
    }
};

inline Display& Screen() {
    return *Display::instance;
}

// An orthographic view of a scene's world.
struct Camera {
    Vec2 position;
    float size = 0; // Half the height that it shows.

    // Half the width and height that it shows on the picture, and in the window's view.
    Vec2 Extent() const { return Screen().canvasSize * (size / Screen().canvasSize.y); }
    Vec2 ViewExtent() const { return Screen().ViewSize() * (size / Screen().canvasSize.y); }

    Transform WorldToPixels() const {
        const float zoom = Screen().canvasSize.y / 2 / size;
        return Screen().CanvasToPixels() * Transform::Of(-position * zoom, {zoom, zoom}, 0);
    }

    Vec2 ToWorld(Vec2 pixel) const { return WorldToPixels().Undo(pixel); }
};

} // namespace brimvalo
