#pragma once

#include "engine/Script.h"

namespace brimvalo {

// A backdrop with a spinner, for waits. It is shown by switching its own object on.
class LoaderManager : public Script, public SingleInstance<LoaderManager> {
public:
    LoaderManager(SceneObject& object, SceneObject& loaderBG)
        : Script(object), SingleInstance(this), LoaderBG(loaderBG) {}

    void ShowLoader();
    // Does nothing while it is hidden.
    void HideLoader();

private:
    SceneObject& LoaderBG;
};

} // namespace brimvalo
