/*
 * Builds one pop-up card with two pages on the same spot: TargetT1 shows a single amount and a
 * line of text, TargetT2 an amount, a second picture and two lines. Both pages start inactive and
 * their texts empty, so the card has only its title to show until a page is switched on and filled
 * in.
 */
#include "scenes/level/Pieces.h"
#include "scenes/widgets/Popups.h"

namespace brimvalo {
namespace {

void AddAmount(SceneObject& page, const char* name, Vec2 at) {
    page.Add({.name = name, .at = at, .sprite = "UI_BTarget11", .fit = 96})
        .Add({.name = "Text", .at = {62, 0}, .text = "", .style = {.size = 58, .align = Align::Left, .width = 130}});
}

void LayOutCountPage(SceneObject& page) {
    page.Add({.at = {0, 26}, .sprite = "UI_Well", .size = {330, 140}});
    AddAmount(page, "TargetT1Icon2", {-62, 26});
    page.Add({.name = "TargetT1Text", .at = {0, -88}, .text = "", .style = BodyText(480, 1, 34)});
}

void LayOutBanPage(SceneObject& page) {
    // The two wells span -236 to 68 and 84 to 236, which leaves a gap of 16 and keeps the pair
    // centred on the page.
    page.Add({.at = {-84, 36}, .sprite = "UI_Well", .size = {304, 128}});
    page.Add({.at = {160, 36}, .sprite = "UI_Well", .size = {152, 128}});
    AddAmount(page, "TargetT2Icon1", {-164, 36});
    page.Add({.name = "TargetT2Icon2", .at = {160, 36}, .fit = 104});
    page.Add({.name = "TargetT2Text2", .at = {0, -66}, .text = "", .style = BodyText(480, 1, 30)});
    page.Add({.name = "TargetT2Text3", .at = {0, -106}, .text = "", .style = BodyText(480, 1, 30), .active = false});
}

} // namespace

Popup AddTargetPopup(SceneObject& parent) {
    const CardPopup popup = AddPopup(parent, {.name = "Target",
                                              .backdrop = "TargetBG",
                                              .panel = "TargetPanel",
                                              .card = "TargetCard",
                                              .size = {560, 330},
                                              .title = "Target"});
    // The press that sends it away goes on to the kitchen.
    popup.backdrop->tapArea = {};
    // The pages are children of the panel, not of the card, so each is moved to the card's
    // position to let its own places count from there.
    LayOutCountPage(popup.panel->Add({.name = "TargetT1", .at = popup.card.position, .active = false}));
    LayOutBanPage(popup.panel->Add({.name = "TargetT2", .at = popup.card.position, .active = false}));
    return popup;
}

} // namespace brimvalo
