#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// An action for a control: calls a method of the script on `owner`. Controls are built before the script that is
// wired to them, so the script is looked up at the tap.
template <class Screen, class Method, class... Args>
std::function<void()> Calls(SceneObject& owner, Method Screen::* method, Args... args) {
    return [&owner, method, args...] { (owner.Get<Screen>()->*method)(args...); };
}

} // namespace brimvalo
