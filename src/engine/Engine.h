#pragma once

#include "engine/Controls.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/Sheets.h"
#include "engine/StoredSettings.h"

namespace brimvalo {

// One run of a game. A process has one at a time, and nothing of it is left for the next.
// The host queues input, keeps `display.windowSize` current, calls `Step` 60 times a second, and submits `Draw`.
class Engine {
public:
    // `screenSize` is in pixels. The same seed and the same input give the same game.
    Engine(const Device& device, Vec2 screenSize, std::uint64_t seed, SceneList sceneList,
           StoredSettings::KindOf kindOf);

    void Step();
    DrawList Draw() { return renderer.Draw(controls.Pressed()); }

    Host host;
    Display display;
    Clock clock;
    RandomStreams random;
    InputState input;
    StoredSettings settings;
    SheetLibrary sheets;
    Font font;
    Scheduler scheduler;
    SceneManager scenes;

private:
    bool StartLoadedScenes();
    void ForRunningScenes(void (Scene::*step)());

    ControlRouter controls;
    Renderer renderer;
};

} // namespace brimvalo
