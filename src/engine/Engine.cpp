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

// False while a scene's pictures are still on their way; the whole game waits for them. The first scene waits only for
// its own, so that the first picture comes sooner, and what the sheets of the whole run draw in it shows when they
// come.
bool Engine::StartLoadedScenes() {
    scenes.CarryOutRequests();
    const bool first = !scenes.Lasting().HasStarted();
    std::vector<const Sheet*> needed;
    for (const auto& scene : scenes.Loaded())
        if (!scene->HasStarted() && scene.get() != &scenes.Lasting())
            std::ranges::copy(scene->Sheets(), std::back_inserter(needed));
    if (!sheets.HoldPages(first || needed.empty() ? &needed : nullptr)) return false;
    for (const auto& scene : scenes.Loaded())
        if (!scene->HasStarted()) scene->StartScripts();
    return true;
}

void Engine::ForRunningScenes(void (Scene::*step)()) {
    for (const auto& scene : scenes.Loaded())
        if (!scene->held) (*scene.*step)();
}

} // namespace brimvalo
