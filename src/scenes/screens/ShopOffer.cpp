/*
 * Builds a yes-or-no card with a swinging picture beside its text. AddShopOffer makes the card
 * without buttons and returns it; AddAnswers then puts them on that card, so their actions can be
 * made after the pop-up exists and refer to it.
 */
#include "scenes/screens/ShopOffer.h"

#include "scenes/widgets/Buttons.h"

namespace brimvalo {

CardPopup AddShopOffer(SceneObject& canvas, const ShopOfferSpec& spec) {
    const CardPopup offer = AddPopup(canvas, {.name = spec.name,
                                              .backdrop = "PurchaseBG",
                                              .panel = "PurchasePopS",
                                              .card = "PurchasePop",
                                              .size = {540, 370},
                                              .title = spec.title});
    offer.card.Add({.at = {0, 34}, .sprite = "UI_Well", .size = {464, 172}});
    offer.card.Add(
        {.name = "PurchaseImg", .at = {-146, 34}, .sprite = spec.picture, .fit = 134, .loop = clips::Swing(4, 2)});
    offer.card.Add({.name = "PurchaseText", .at = {76, 34}, .text = spec.text, .style = BodyText(280)});
    return offer;
}

// Yes comes first in the arguments but stands on the right; No is the red button on the left.
void AddAnswers(const CardPopup& offer, const Answer& yes, const Answer& no) {
    AddButton(offer.card,
              {.name = no.name, .at = {-104, -108}, .face = "UI_BtnRed", .text = "No", .onClick = no.onClick});
    AddButton(offer.card, {.name = yes.name, .at = {104, -108}, .text = "Yes", .onClick = yes.onClick});
}

} // namespace brimvalo
