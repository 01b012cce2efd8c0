#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// The objects of a pop-up, and the way in which every pop-up opens and closes. It leaves the time scale alone.
struct Popup {
    static constexpr float CloseSeconds = 0.583f;

    struct Closing {
        float seconds = CloseSeconds;
        bool realTime = true;
        const char* panelState = "UI_PopupClose";
        std::function<void()> then; // Once it is hidden.
    };

    SceneObject* root = nullptr;
    SceneObject* backdrop = nullptr;
    SceneObject* panel = nullptr;

    // Each with its sound and animation. The tap sound is the button's business.
    void Open(std::string_view panelState = "UI_Popup") const;
    void Close(Closing closing) const;
    void Close() const;
    // What a close button does: the tap sound, then `Close`.
    void Dismiss(float seconds = CloseSeconds) const;
    // At once, and silently.
    void Hide() const { root->SetActive(false); }

    bool IsShown() const { return root->IsShown(); }
    // Its buttons can still be hit while it closes; those that must act only once ask this.
    bool IsClosing() const { return backdrop->IsInState("UI_PopupBGOut"); }

    SceneObject& Find(std::string_view path) const { return root->Find(path); }
};

} // namespace brimvalo
