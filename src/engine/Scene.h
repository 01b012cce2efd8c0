#pragma once

#include "engine/Display.h"
#include "engine/Script.h"

namespace brimvalo {

struct Sheet;

// Two trees of objects: the world, seen through the camera, and the canvas, fixed to the picture in front of every
// world. Until the camera is moved the two have the same coordinates.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string name;
    Camera camera;
    SceneObject world, canvas;

    // Behind a modal scene: nothing here runs, moves or takes taps.
    bool held = false;

    // Lets objects show that sheet's sprites for as long as this scene lives.
    void Use(const std::string& sheetName);
    const std::vector<const Sheet*>& Sheets() const { return sheets; }

    // The frontmost object of the world whose tap area holds that window pixel, or null.
    SceneObject* HitTest(Vec2 pixel);

    bool HasStarted() const { return started; }
    void TellSceneLoaded(const std::string& loaded);
    void StartScripts();
    void StepScripts();
    void StepAnimation();
    void DestroyRemoved();

private:
    friend class SceneObject;

    SceneObject& StandIn();
    static void DestroyRemovedBelow(SceneObject& object);

    std::vector<const Sheet*> sheets;
    std::vector<Script*> scripts;
    std::size_t startedScripts = 0;
    Handle standIn;
    bool started = false, hasRemovals = false;
};

// The frontmost shown object whose tap area holds the pixel, among the trees searched so far.
struct TapSearch {
    Vec2 pixel;
    SceneObject* found = nullptr;
    int foundLayer = 0;

    void Search(SceneObject& object, int parentLayer = 0);
};

} // namespace brimvalo
