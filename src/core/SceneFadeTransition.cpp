/*
 * Runs the curtain at both ends of a scene. Each Fade starts its own TouchManage, so the opening's
 * timer may still be running when leaving begins.
 */
#include "core/SceneFadeTransition.h"

#include "engine/SceneManager.h"

namespace brimvalo {

void SceneFadeTransition::Fade(std::string_view state) {
    FadeCanvas.SetActive(true);
    FadeBG.Play(state);
    object.Start(TouchManage());
}

Sequence SceneFadeTransition::TouchManage() {
    co_await Wait(0.45f);
    // The scene's opening fade must not lift the curtain that its leaving has drawn since.
    if (FadeBG.IsInState("SF_FadeBGIn")) co_return;
    FadeBG.Play("SF_FadeBG");
    FadeCanvas.SetActive(false);
}

Sequence SceneFadeTransition::Leave(std::string scene, float delay) {
    // Set ahead of the delay, so that a second ReplaceScene meanwhile is dropped.
    leaving = true;
    co_await Wait(delay);
    SceneExit();
    co_await Wait(0.25f);
    Scenes().Load(scene);
}

void ReplaceScene(std::string scene, float delay) {
    SceneFadeTransition* fade = SceneFadeTransition::instance;
    // Without a curtain the scene loads at once and the delay is ignored.
    if (!fade) return Scenes().Load(std::move(scene));
    if (!fade->IsLeaving()) fade->object.Start(fade->Leave(std::move(scene), delay));
}

bool IsLeavingScene() {
    return SceneFadeTransition::instance && SceneFadeTransition::instance->IsLeaving();
}

} // namespace brimvalo
