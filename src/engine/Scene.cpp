/*
 * Runs a scene's two trees and its scripts. `scripts` keeps the order of attachment, and the first
 * `startedScripts` of them have been started; stepping and removal both rest on that split.
 * Removed objects stay in their trees until `DestroyRemoved` sweeps them out. `TapSearch` walks a
 * tree by the same layer rule as drawing.
 */
#include "engine/Scene.h"

#include "engine/Sheets.h"

#include <span>

namespace brimvalo {
namespace {

void Animate(SceneObject& object, bool moving) {
    // Handed down, so a `realTime` object keeps what lies below it moving while time stands still.
    moving = moving || object.realTime;
    if (moving && object.animator) object.animator->Step();
    if (moving && object.particles) object.particles->Step();
    for (const auto& child : object.Children())
        if (child->IsActive()) Animate(*child, moving);
}

} // namespace

Scene::Scene(std::string name)
    : name(std::move(name)), camera{.size = Screen().canvasSize.y / 2}, world(*this, nullptr), canvas(*this, nullptr) {
    world.name = "World";
    canvas.name = "Canvas";
}

Scene::~Scene() {
    world.Remove();
    canvas.Remove();
    for (const Sheet* sheet : sheets)
        SheetLibrary::instance->Release(*sheet);
}

void Scene::Use(const std::string& sheetName) {
    sheets.push_back(&SheetLibrary::instance->Get(sheetName));
    SheetLibrary::instance->Use(*sheets.back());
}

SceneObject* Scene::HitTest(Vec2 pixel) {
    TapSearch search{pixel};
    search.Search(world);
    return search.found;
}

SceneObject& Scene::StandIn() {
    // Its parent is inactive, so it doesn't count as shown; the empty text gives it a label, so
    // that `SetText` works on it.
    if (!standIn) standIn = world.Add({.active = false}).Add({.name = "StandIn", .text = ""});
    return *standIn;
}

void Scene::TellSceneLoaded(const std::string& loaded) {
    for (std::size_t index = 0; index < scripts.size(); ++index)
        scripts[index]->OnSceneLoaded(loaded);
}

void Scene::StartScripts() {
    started = true;
    // The size is read afresh on each turn, so scripts attached by an `OnStart` start within this
    // same call.
    while (startedScripts < scripts.size())
        scripts[startedScripts++]->OnStart();
}

void Scene::StepScripts() {
    // By index, since a step may attach scripts.
    for (std::size_t index = 0; index < startedScripts; ++index)
        if (scripts[index]->object.IsShown()) scripts[index]->OnFrame();
}

void Scene::StepAnimation() {
    Animate(world, Time().IsTicking());
    Animate(canvas, Time().IsTicking());
}

void Scene::DestroyRemoved() {
    if (!std::exchange(hasRemovals, false)) return;
    const auto isRemoved = [](const Script* script) { return !*script->object.self; };
    // Counted before the erase, while the started ones are still in front: of 5 scripts with 3
    // started, losing the first and the last leaves 3 with 2 started.
    startedScripts -= std::ranges::count_if(std::span(scripts).first(startedScripts), isRemoved);
    // Objects own their scripts, so these pointers must go before the objects do.
    std::erase_if(scripts, isRemoved);
    DestroyRemovedBelow(world);
    DestroyRemovedBelow(canvas);
}

void Scene::DestroyRemovedBelow(SceneObject& object) {
    std::erase_if(object.children, [](const auto& child) { return !*child->self; });
    for (const auto& child : object.children)
        DestroyRemovedBelow(*child);
}

void TapSearch::Search(SceneObject& object, int parentLayer) {
    if (!object.IsActive()) return;
    const int layer = object.layer.value_or(parentLayer);
    const bool covers = object.Covers(pixel) && Screen().View().Contains(pixel);
    // On equal layers the later object wins, as it is drawn in front.
    if (covers && (!found || layer >= foundLayer)) {
        found = &object;
        foundLayer = layer;
    }
    if (object.cropsChildren && !covers) return;
    for (const auto& child : object.Children())
        Search(*child, layer);
}

} // namespace brimvalo
