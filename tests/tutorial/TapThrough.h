#pragma once

#include "driver/Harness.h"
#include "driver/Objects.h"

namespace brimvalo {

// Taps the tutorial's circle whenever it shows, until `done` holds, the tutorial is left or two minutes have passed.
inline void TapThroughTutorial(Harness& driver, const std::function<bool()>& done = [] { return false; }) {
    for (int step = 0; step < 120 * FramesPerSecond; ++step) {
        const SceneObject* circle = FindObject("TutCircle");
        if (!circle || done()) return;
        if (circle->IsShown())
            driver.Tap(PixelsOf(*circle).Centre());
        else
            driver.Step();
    }
}

} // namespace brimvalo
