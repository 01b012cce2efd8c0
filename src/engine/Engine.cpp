#include "engine/Engine.h"

namespace brimvalo {

Engine::Engine(const Device& device, Vec2 screenSize, std::uint64_t seed, SceneList sceneList,
               StoredSettings::KindOf kindOf)
    : host(device), display(screenSize), random(seed), settings(device.storage, kindOf), scenes(std::move(sceneList)) {}

void Engine::Step() {
    if (!StartLoadedScenes()) return;
    clock.BeginFrame(scenes.Lasting().held);
    input.BeginFrame();
    controls.Step();
    ForRunningScenes(&Scene::StartScripts);
    ForRunningScenes(&Scene::StepScripts);
    scheduler.Step();
    ForRunningScenes(&Scene::StepAnimation);
    ForRunningScenes(&Scene::DestroyRemoved);
    // A new scene starts before it is first drawn, so that it never shows unprepared.
    StartLoadedScenes();
    settings.StoreChanges();
}

// False while a scene's pictures are still on their way; the whole game waits for them.
bool Engine::StartLoadedScenes() {
    scenes.CarryOutRequests();
    if (!sheets.HoldPages()) return false;
    for (const auto& scene : scenes.Loaded())
        if (!scene->HasStarted()) scene->StartScripts();
    return true;
}

void Engine::ForRunningScenes(void (Scene::*step)()) {
    for (const auto& scene : scenes.Loaded())
        if (!scene->held) (*scene.*step)();
}

} // namespace brimvalo
