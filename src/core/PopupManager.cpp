/*
 * Fills in and opens the scene's message box; the free function goes through the current instance,
 * and reports a content fault with the title if there is none.
 */
#include "core/PopupManager.h"

#include "engine/Host.h"

namespace brimvalo {

void PopupManager::ShowPopup(std::string_view title, std::string_view text) const {
    wiring.MsgTitle.SetText(title);
    wiring.MsgText.SetText(text);
    wiring.box.Open();
}

void PopupManager::HidePopup() const {
    wiring.box.Dismiss();
}

void ShowPopup(std::string_view title, std::string_view text) {
    if (!PopupManager::instance) return ContentFault(fmt::format("no message box for \"{}\"", title));
    PopupManager::instance->ShowPopup(title, text);
}

} // namespace brimvalo
