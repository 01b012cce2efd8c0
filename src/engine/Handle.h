#pragma once

#include <memory>

namespace brimvalo {

class SceneObject;

// Refers to an object that may be removed meanwhile, and is false from then on.
class Handle {
public:
    Handle() = default;
    Handle(SceneObject& object); // Implicit, so that an object can be passed where a handle is kept.

    SceneObject* Get() const { return target ? *target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    SceneObject* operator->() const { return Get(); }
    SceneObject& operator*() const { return *Get(); }

private:
    std::shared_ptr<SceneObject*> target;
};

} // namespace brimvalo
