#pragma once

#include "engine/Script.h"

namespace brimvalo {

// The curtain that a scene starts and ends behind. While it is up it takes every tap that is aimed at a control.
class SceneFadeTransition : public Script, public SingleInstance<SceneFadeTransition> {
public:
    SceneFadeTransition(SceneObject& object, SceneObject& fadeCanvas, SceneObject& fadeBG)
        : Script(object), SingleInstance(this), FadeCanvas(fadeCanvas), FadeBG(fadeBG) {}

    void OnStart() override { SceneEntry(); }

    Sequence Leave(std::string scene, float delay);
    bool IsLeaving() const { return leaving; }
    // The curtain still takes taps, though it may have faded already.
    bool IsOpening() const { return FadeCanvas.IsActive() && !leaving; }

private:
    void SceneEntry() { Fade("SF_FadeBGOut"); }
    void SceneExit() { Fade("SF_FadeBGIn"); }
    void Fade(std::string_view state);
    Sequence TouchManage();

    SceneObject &FadeCanvas, &FadeBG;
    bool leaving = false;
};

// Waits, fades out and loads the scene in place of this one. It counts game time, so unpause first.
void ReplaceScene(std::string scene, float delay = 0.1f);

// True from `ReplaceScene` until the load. Whatever pays, spends or opens something asks this first, since taps still
// get through until the fade is up.
bool IsLeavingScene();

} // namespace brimvalo
