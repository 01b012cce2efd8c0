#pragma once

#include "core/Popup.h"
#include "engine/Script.h"

namespace brimvalo {

// The message box of a scene.
class PopupManager : public Script, public SingleInstance<PopupManager> {
public:
    struct Wiring {
        Popup box;
        SceneObject &MsgTitle, &MsgText;
    };

    PopupManager(SceneObject& object, Wiring wiring) : Script(object), SingleInstance(this), wiring(wiring) {}

    void ShowPopup(std::string_view title, std::string_view text) const;
    void HidePopup() const;
    bool IsShown() const { return wiring.box.IsShown(); }

private:
    Wiring wiring;
};

// Opens the current scene's message box.
void ShowPopup(std::string_view title, std::string_view text);

} // namespace brimvalo
