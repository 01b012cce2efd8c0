#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// Behaviour on an object, made with `SceneObject::Attach`, and living as long as the object.
class Script {
public:
    explicit Script(SceneObject& object) : object(object) {}
    Script(const Script&) = delete;
    virtual ~Script() = default;

    SceneObject& object;

    // Once, shown or not, when its scene has been built. Scripts start and step in the order of their making.
    virtual void OnStart() {}
    // Every frame in which its object is shown, paused or not.
    virtual void OnFrame() {}
    // After any scene has been built, before that starts.
    virtual void OnSceneLoaded(const std::string& /*name*/) {}
};

} // namespace brimvalo
