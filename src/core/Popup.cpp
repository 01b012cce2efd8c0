/*
 * Opens and closes a pop-up by playing its sound and two animations, and hides the root once the
 * closing delay is over.
 */
#include "core/Popup.h"

#include "core/CommonClass.h"
#include "core/SoundManager.h"

namespace brimvalo {

void Popup::Open(std::string_view panelState) const {
    PlayEffect("Sounds/ZoomInSFX");
    root->SetActive(true);
    backdrop->Play("UI_PopBG");
    panel->Play(panelState);
}

void Popup::Close(Closing closing) const {
    PlayEffect("Sounds/ZoomOutSFX");
    // A second close is heard, but starts no second timer, and its `then` is dropped.
    if (IsClosing()) return;
    backdrop->Play("UI_PopupBGOut");
    panel->Play(closing.panelState);
    const auto after = closing.realTime ? CommonClass::ChangeTagRealTime : CommonClass::ChangeTag;
    // The closure keeps its own copy of the pointers, so the caller's Popup may go first.
    root->Start(after(closing.seconds, [popup = *this, then = std::move(closing.then)] {
        popup.Hide();
        if (then) then();
    }));
}

void Popup::Close() const {
    Close(Closing{});
}

void Popup::Dismiss(float seconds) const {
    PlayTapSound();
    Close({.seconds = seconds});
}

} // namespace brimvalo
