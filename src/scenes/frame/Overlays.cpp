/*
 * Builds what lies over a scene: the loading spinner, the message box, the fade and the title
 * screen's promotion. Each is a tree of objects on the canvas with a manager component on its
 * root, which is handed the pieces it works with. The buttons call back into those managers.
 */
#include "scenes/frame/Overlays.h"

#include "core/GlobalManager.h"
#include "core/LoaderManager.h"
#include "core/PopupManager.h"
#include "core/PromoManager.h"
#include "core/SceneFadeTransition.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"

namespace brimvalo {
namespace {

void AddFade(Scene& scene) {
    SceneObject& root = scene.canvas.Add({.name = "SceneFadeTransition", .layer = layers::Fade, .realTime = true});
    SceneObject& canvas = root.Add({.name = "FadeCanvas"});
    SceneObject& curtain = AddBackdrop(canvas, "FadeBG");
    curtain.tint = colors::Night;
    // In and out are the curtain's own: fading it in covers the scene, fading it out uncovers it.
    // The first state keeps it out of sight to begin with.
    curtain.Animate({.states = {{"SF_FadeBG", clips::Hidden()},
                                {"SF_FadeBGOut", clips::FadeOut(0.4f)},
                                {"SF_FadeBGIn", clips::FadeIn(0.22f)}}});
    root.Attach<SceneFadeTransition>(canvas, curtain);
}

void AddLoader(Scene& scene) {
    SceneObject& root =
        scene.canvas.Add({.name = "LoaderManager", .layer = layers::Messages, .realTime = true, .active = false});
    SceneObject& backdrop = AddBackdrop(root, "LoaderBG");
    // A child of the backdrop, so the manager needs just that one reference to have both.
    backdrop.Add({.name = "Loader", .sprite = "UI_Spinner", .loop = clips::Spin(1.2f)});
    root.Attach<LoaderManager>(backdrop);
}

} // namespace

void AddMessageBox(Scene& scene) {
    // PopupManager is reached through one static instance, so a second box would compete with the
    // first for it.
    if (PopupManager::instance) return;
    // The title is empty but still gets a name, by which Find fetches it for the manager below.
    const CardPopup box = AddPopup(scene.canvas, {.name = "MsgPopCanvas",
                                                  .backdrop = "MsgBG",
                                                  .panel = "MsgPop",
                                                  .card = "MsgCard",
                                                  .size = {600, 350},
                                                  .title = "",
                                                  .titleName = "MsgTitle",
                                                  .layer = layers::Messages});
    box.card.Add({.at = {0, 26}, .sprite = "UI_Well", .size = {516, 156}});
    box.card.Add({.at = {-180, 26}, .sprite = "UI_Messenger", .loop = clips::Bob({0, 4}, 2).With(clips::Swing(3, 3))});
    // Centred at 68 and 340 wide, the text runs from -102 to 238: clear of the messenger at -180
    // and inside the well, which ends at 258.
    SceneObject& text = box.card.Add({.name = "MsgText", .at = {68, 26}, .text = "", .style = BodyText(340, 3)});
    const auto& manager = box.root->Attach<PopupManager>(PopupManager::Wiring{box, box.Find("MsgTitle"), text});
    AddButton(box.card,
              {.name = "MsgOkay", .at = {0, -100}, .text = "OK", .onClick = [&manager] { manager.HidePopup(); }});
}

void AddOverlays(Scene& scene) {
    // The loader and the box share a layer, so the box is added second to lie above the spinner.
    AddLoader(scene);
    AddMessageBox(scene);
    AddFade(scene);
}

void AddPromo(Scene& scene) {
    struct Layout {
        Vec2 promoSize, closePos;
    };
    // The cross is centred just inside the upper right corner: for 950 by 450 the corner is at
    // 475, 225 and the cross at 462, 217. A new size needs a new place.
    constexpr Layout Wide{{950, 450}, {462, 217}}, Normal{{850, 600}, {410, 289}};
    const auto [promoSize, closePos] = GlobalManager::ByAspect(Normal, Wide, Wide);

    scene.Use("Promo");
    const Popup popup = AddBarePopup(scene.canvas, {.name = "PromoManager", .backdrop = "PromoBG", .panel = "Promo"});
    const auto& promo = popup.root->Attach<PromoManager>(popup);
    popup.panel->size = promoSize;
    popup.panel->Attach<Button>([&promo] { promo.PromoRedirect(); });
    const auto hide = [&promo] { promo.HidePromo(); };
    const Rect closeArea = AddCloseButton(*popup.panel, "PromoClose", closePos, hide).tapArea;
    // The ad answers below the cross, so that a finger meant for the cross never follows the ad.
    popup.panel->tapArea = Box(promoSize.x, promoSize.y);
    // The button's area is relative to the button, so its place is added to get the panel's
    // coordinates. If it reached 40 below its centre, the wide ad would answer up to 217 - 40 =
    // 177.
    popup.panel->tapArea.max.y = closePos.y + closeArea.min.y;
}

} // namespace brimvalo
