#pragma once

#include "scenes/widgets/Popups.h"

namespace brimvalo {

struct ShopOfferSpec {
    std::string name, title, text;
    std::string picture; // Of what the player is short of; shown by "PurchaseImg".
};

struct Answer {
    std::string name;
    std::function<void()> onClick;
};

// A pop-up that asks whether to go to the shop. Give it its buttons with `AddAnswers`.
CardPopup AddShopOffer(SceneObject& canvas, const ShopOfferSpec& spec);
void AddAnswers(const CardPopup& offer, const Answer& yes, const Answer& no);

} // namespace brimvalo
