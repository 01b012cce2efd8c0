#include "core/SaveTroubles.h"

#include "core/PopupManager.h"
#include "core/SceneFadeTransition.h"
#include "engine/Clock.h"
#include "engine/Host.h"
#include "engine/Scene.h"

namespace brimvalo {
namespace {

// Over a kitchen's job in play the box would take the taps while the customers wait, so there it waits for a pause.
bool IsPlayingAJob(const Scene& scene) {
    return scene.name.starts_with("Table") && !Time().IsPaused();
}

} // namespace

void SaveTroubles::OnFrame() {
    for (SaveTrouble& trouble : Platform().storage.TakeTroubles())
        waiting.push_back(std::move(trouble));
    if (box) {
        if (box->IsShown()) return;
        waiting.pop_front();
        box = {};
    }
    const PopupManager* messages = PopupManager::instance;
    if (waiting.empty() || !messages || messages->IsShown() || IsPlayingAJob(messages->object.scene)) return;
    // Under the curtain the box couldn't be closed, and in a scene that is leaving it would go with the scene.
    const SceneFadeTransition* fade = SceneFadeTransition::instance;
    if (fade && (fade->IsOpening() || fade->IsLeaving())) return;
    messages->ShowPopup(waiting.front().title, waiting.front().text);
    box = messages->object;
}

} // namespace brimvalo
