/*
 * Builds three dialogs for the shop: a question before a purchase, an offer to get more diamonds
 * and an information card. Each function lets AddPopup make the frame, then fills the returned
 * card with a picture through AddShowcase, a line of text and its buttons. The buttons reach the
 * ShopScreen on `shop` through Calls, so no state is kept here. Each CardPopup is handed back as a
 * plain Popup.
 */
#include "scenes/screens/ShopPopups.h"

#include "scenes/screens/Calls.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"
#include "screens/ShopScreen.h"

namespace brimvalo {
namespace {

// One value for the three pop-ups, so that they share a depth ten above the shop's own layer.
constexpr int Layer = layers::Shop + 10;

// Centres the well, the turning rays and the bobbing picture on the same `y`. Only the picture
// gets a name, since the other two look the same whatever is on show.
void AddShowcase(SceneObject& card, const std::string& name, const std::string& sprite, float y) {
    card.Add({.at = {0, y}, .sprite = "UI_Well", .size = {440, 176}});
    card.Add({.at = {0, y}, .scale = 0.6f, .sprite = "UI_Rays", .tint = Rgb(0xffa040), .loop = clips::Spin(14)});
    card.Add({.name = name, .at = {0, y}, .scale = 1.15f, .sprite = sprite, .loop = clips::Bob({0, 3}, 2)});
}

} // namespace

Popup AddAskPop(SceneObject& canvas, SceneObject& shop) {
    const CardPopup popup = AddPopup(canvas, {.name = "AskPop",
                                              .backdrop = "AskBG",
                                              .panel = "AskPopS",
                                              .card = "AskPop",
                                              .size = {540, 440},
                                              .title = "Buy this pack?",
                                              .layer = Layer});
    AddShowcase(popup.card, "AskImage", "UI_ShopBooster1", 62);
    // Lies inside the showcase's well, which is 176 high around y 62 and so runs from -26 to 150.
    // The text after it, at -62, falls below the well.
    popup.card.Add({.name = "AskTextNo", .at = {128, 20}, .text = "", .style = {.size = 50}});
    popup.card.Add({.name = "AskText", .at = {0, -62}, .text = "", .style = BodyText(440, 1, 34)});
    AddButton(popup.card, {.name = "AskBtn",
                           .at = {0, -138},
                           .size = {200, 68},
                           .icon = "UI_Diamond",
                           .text = "000",
                           .onClick = Calls(shop, &ShopScreen::AskPopPurchase)});
    AddCloseButton(popup.card, "AskPopClose", popup.Corner(), Calls(shop, &ShopScreen::AskPopClose));
    return popup;
}

// Title and text are fixed here, unlike in the question above, whose texts start out empty.
Popup AddNotEnoughDiamondsPop(SceneObject& canvas, SceneObject& shop) {
    const CardPopup popup = AddPopup(canvas, {.name = "PurchasePop",
                                              .backdrop = "PurchaseBG",
                                              .panel = "PurchasePopS",
                                              .card = "PurchasePop",
                                              .size = {540, 470},
                                              .title = "Oh, Bats!",
                                              .layer = Layer});
    AddShowcase(popup.card, "PurchaseImg", "UI_ShopDiamond1", 78);
    popup.card.Add({.name = "PurchaseText",
                    .at = {0, -62},
                    .text = "You don't have enough diamonds, want to get more?",
                    .style = BodyText(450, 2)});
    // There is no button for "No": the player declines with the close button in the corner, which
    // calls PurchaseClose.
    AddButton(popup.card,
              {.name = "YesBtn", .at = {0, -152}, .text = "Yes", .onClick = Calls(shop, &ShopScreen::PurchaseProceed)});
    AddCloseButton(popup.card, "PurchaseCloseS", popup.Corner(), Calls(shop, &ShopScreen::PurchaseClose));
    return popup;
}

// Offers nothing to buy, so closing is the one action wired here. `titleName` gives the title a
// name of its own, because its text starts out empty like that of InfoText.
Popup AddInfoPop(SceneObject& canvas, SceneObject& shop) {
    const CardPopup popup = AddPopup(canvas, {.name = "InfoPop",
                                              .backdrop = "InfoBG",
                                              .panel = "InfoPop",
                                              .card = "InfoPop",
                                              .size = {560, 370},
                                              .title = "",
                                              .titleName = "InfoTitle",
                                              .layer = Layer});
    AddShowcase(popup.card, "InfoImage", "UI_ShopBooster1", 28);
    popup.card.Add({.name = "InfoText", .at = {0, -106}, .text = "", .style = BodyText(470, 1, 30)});
    AddCloseButton(popup.card, "InfoClose", popup.Corner(), Calls(shop, &ShopScreen::InfoClose));
    return popup;
}

} // namespace brimvalo
