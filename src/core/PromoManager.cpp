/*
 * Shows a promotion picture in a pop-up, and closes it with or without opening the store page.
 */
#include "core/PromoManager.h"

#include "core/CoreFunctions.h"
#include "core/GlobalManager.h"
#include "core/SoundManager.h"

namespace brimvalo {

void PromoManager::ShowPromo() const {
    const int size = GlobalManager::ByAspect(2, 1, 1);
    // The picture depends on the screen's shape, so it is chosen anew at each opening, before the
    // panel is shown.
    popup.panel->SetSprite(fmt::format("P{}_Size{}", GlobalManager::PROMOVAL, size));
    PlayTapSound();
    popup.Open("MsgPopOpen");
}

void PromoManager::HidePromo() const {
    PlayTapSound();
    popup.Close({.seconds = 0.5f, .realTime = false, .panelState = "MsgPopClose"});
}

void PromoManager::PromoRedirect() const {
    // Keeps a second tap during the closing animation from opening the page again.
    if (popup.IsClosing()) return;
    PlayTapSound();
    HidePromo();
    CoreFunctions::OpenUrlFunc(CoreFunctions::PromotedAppUrl);
}

} // namespace brimvalo
