#include "engine/SceneManager.h"

#include "engine/Host.h"

namespace brimvalo {

SceneManager::SceneManager(SceneList list) : SingleInstance(this), list(std::move(list)) {
    loaded.push_back(std::make_unique<Scene>("Services"));
}

SceneManager::~SceneManager() {
    KeepFirst(0);
}

void SceneManager::KeepFirst(std::size_t count) {
    while (loaded.size() > count)
        loaded.pop_back();
}

void SceneManager::CarryOutRequests() {
    if (requests.empty()) return;
    for (const Request& request : std::exchange(requests, {}))
        CarryOut(request);
    for (const auto& scene : loaded)
        scene->held = !modal.empty() && scene->name != modal;
}

void SceneManager::CarryOut(const Request& request) {
    const auto& [kind, name] = request;
    if (!Knows(name)) return ContentFault("no scene " + name);
    const auto isNamed = [&request](const auto& scene) { return scene->name == request.name; };
    if (kind == Request::Unload) {
        std::erase_if(loaded, isNamed);
        if (modal == name) modal.clear();
        return;
    }
    if (kind == Request::Replace) {
        // The old scenes go first, so that the new one's single instances can take over.
        KeepFirst(1);
        modal.clear();
    }
    if (std::ranges::any_of(loaded, isNamed)) return;

    list[name](*loaded.emplace_back(std::make_unique<Scene>(name)));
    // A modal scene stands in for a view of the device's own, which the game doesn't hear of.
    if (kind == Request::Modal)
        modal = name;
    else
        for (const auto& scene : loaded)
            scene->TellSceneLoaded(name);
}

} // namespace brimvalo
