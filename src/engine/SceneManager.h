#pragma once

#include "engine/Scene.h"

#include <map>

namespace brimvalo {

// What builds each scene, by its name.
using SceneList = std::map<std::string, std::function<void(Scene&)>>;

// The loaded scenes. Loads and unloads are carried out at the end of the frame, in the order asked for.
class SceneManager : public SingleInstance<SceneManager> {
public:
    explicit SceneManager(SceneList list);
    ~SceneManager();

    // In place of all others. Of several asked for in one frame, the last holds.
    void Load(std::string name) { requests.push_back({Request::Replace, std::move(name)}); }
    // Does nothing if that scene is loaded already.
    void LoadOnTop(std::string name) { requests.push_back({Request::OnTop, std::move(name)}); }
    // On top, and holds all others until it is unloaded. Game time stands still meanwhile.
    void LoadModal(std::string name) { requests.push_back({Request::Modal, std::move(name)}); }
    void Unload(std::string name) { requests.push_back({Request::Unload, std::move(name)}); }

    bool Knows(const std::string& name) const { return list.contains(name); }
    // Holds what lives for the whole run.
    Scene& Lasting() { return *loaded.front(); }
    // The scene that overlays lie on.
    Scene& Current() { return *loaded[std::min<std::size_t>(1, loaded.size() - 1)]; }
    // From back to front, the lasting one first.
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return loaded; }

    void CarryOutRequests();

private:
    struct Request {
        enum Kind { Replace, OnTop, Modal, Unload } kind;
        std::string name;
    };

    void CarryOut(const Request& request);
    void KeepFirst(std::size_t count);

    SceneList list;
    std::vector<Request> requests;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::string modal;
};

inline SceneManager& Scenes() {
    return *SceneManager::instance;
}

} // namespace brimvalo
