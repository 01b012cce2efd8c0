#pragma once

#include "support/GameTest.h"

namespace brimvalo {

// For the screens around the kitchens.
class ScreenTest : public GameTest {
protected:
    // Opens the scene and waits until its fade has lifted.
    void Visit(const std::string& scene, int restaurant = 0) {
        Open(scene, restaurant);
        Wait(0.6f);
    }

    // Taps, and waits out the pop-up or scene change that follows.
    void Press(std::string_view name) {
        Tap(name);
        Wait(1);
    }

    // Taps an offer and sits through its ad.
    void WatchAd(std::string_view offer) {
        Tap(offer);
        WaitUntil([this] { return Exists("AdClose"); }, 1);
        WaitUntil([this] { return !Exists("AdClose"); }, 20);
        Driver().Step(2);
    }

    bool IsOnScreen(std::string_view name) {
        const Rect picture = Driver().game->display.Picture(), pixels = Pixels(name);
        return picture.Contains(pixels.min) && picture.Contains(pixels.max);
    }
};

} // namespace brimvalo
