#pragma once

#include "core/Popup.h"
#include "engine/Script.h"

namespace brimvalo {

// The title screen's pop-up that shows another game of ours. Its panel, `Promo`, is that game's picture.
class PromoManager : public Script, public SingleInstance<PromoManager> {
public:
    PromoManager(SceneObject& object, Popup popup) : Script(object), SingleInstance(this), popup(popup) {}

    void ShowPromo() const;
    void HidePromo() const;
    // Closes the pop-up and opens the game's store page.
    void PromoRedirect() const;

private:
    Popup popup;
};

} // namespace brimvalo
