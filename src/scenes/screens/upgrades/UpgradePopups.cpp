/*
 * Builds the upgrade screen's pop-ups for a single upgrade, for upgrading everything and for a
 * lack of coins, together with the script behind them. The empty pop-ups come first, then the
 * `UpgradeScreen` that is wired to them, and last the contents, whose buttons call that script.
 * Values that depend on the chosen item start out blank or as placeholders, in objects whose names
 * let them be found later.
 */
#include "scenes/screens/upgrades/UpgradePopups.h"

#include "scenes/screens/ShopOffer.h"
#include "scenes/widgets/Buttons.h"

namespace brimvalo {
namespace {

// One row of a value panel. Both strings are held as bare pointers, which suits the literals
// passed here.
struct Change {
    const char *icon, *caption;
};

// An item's picture beside one row for each value that the step changes: "Text_1" to "Text_2", "Text_3" to "Text_4".
void AddValuePanel(SceneObject& card, UpgradeTypes kind, std::initializer_list<Change> changes) {
    // The number in the name is the enum's own value, so renumbering `UpgradeTypes` renames the
    // panels. All the panels lie at the same place on the card. `panel` is the inner object, which
    // carries the entry animation, and the outer one only holds it.
    SceneObject& panel = card.Add({.name = fmt::format("UGPopPanel_{}", static_cast<int>(kind)), .at = {0, 30}})
                             .Add({.name = "Panel"})
                             .Animate(EntryStates());
    constexpr Vec2 Niche{-168, 0};
    panel.Add({.at = Niche, .sprite = "UI_Well", .size = {196, 216}});
    panel.Add({.at = Niche, .scale = 0.5f, .sprite = "UI_Rays", .loop = clips::Spin(24)});
    panel.Add({.name = "ItemIcon", .at = Niche, .fit = 150, .loop = clips::Bob({0, 4}, 2)});

    // The rows share a height of 224. One row has its centre at 0 and a well 216 high, like the
    // picture's; two have theirs at 56 and -56 with wells of 104, so the outer edges stay at 108
    // and -108.
    const float pitch = 224 / static_cast<float>(changes.size());
    // Starts half a row above the top edge, because the loop steps down before it places anything.
    Vec2 row{103, 112 + pitch / 2};
    // Counts on across the rows, so the order of `changes` decides which label shows which value:
    // for `QuantityTime`, the cooks get "Text_1" and "Text_2" and the seconds "Text_3" and
    // "Text_4".
    int label = 0;
    for (const auto& [icon, caption] : changes) {
        row.y -= pitch;
        // Keeps a copy of this row's centre. The values sit 16 below it, to leave room for the
        // caption 30 above.
        const auto inRow = [row](float x) { return row + Vec2{x, -16}; };
        panel.Add({.at = row, .sprite = "UI_Well", .size = {326, pitch - 8}});
        panel.Add({.name = "Caption", .at = row + Vec2{0, 30}, .text = caption, .style = BodyText(290, 1, 23)});
        panel.Add({.at = inRow(-112), .sprite = icon, .fit = 50});
        panel.Add({.name = fmt::format("Text_{}", ++label), .at = inRow(-40), .text = "", .style = {.size = 46}});
        panel.Add({.at = inRow(30), .sprite = "UG_Arrow", .loop = clips::Bob({4, 0}, 0.9f)});
        panel.Add({.name = fmt::format("Text_{}", ++label),
                   .at = inRow(102),
                   .text = "",
                   .style = {.size = 52, .color = Rgb(0xb9f24a)}});
    }
}

// The button is laid out for the longest price that it will show.
SceneObject& AddBuyButton(SceneObject& parent, const char* name, Vec2 at, const char* longest,
                          std::function<void()> buy) {
    return AddButton(parent, {.name = name,
                              .at = at,
                              .size = {200, 64},
                              .scale = 1.1f,
                              .icon = "UI_Coin",
                              .text = longest,
                              .onClick = std::move(buy)});
}

// `[&screen]` binds to the script itself and not to the parameter, so the callbacks stay valid
// after this function returns.
void FillStepPopup(const CardPopup& popup, const UpgradeScreen& screen) {
    AddValuePanel(popup.card, UpgradeTypes::Price, {{"UI_Coin", "Coins for each dish"}});
    AddValuePanel(popup.card, UpgradeTypes::QuantityTime,
                  {{"UG_Stack", "Cooks at a time"}, {"UI_IconClock", "Seconds to cook"}});
    AddValuePanel(popup.card, UpgradeTypes::Quantity, {{"UG_Stack", "Plates on the counter"}});
    SceneObject& buy = AddBuyButton(popup.card, "Button", {0, -136}, "0000", [&screen] { screen.PurchaseCall(); });
    // The label gets its own name only after `AddButton` has made it as "Text". From here on, a
    // search for "Text" in this button no longer finds it.
    buy.Find("Text").name = "UGPopPriceLab";
    AddCloseButton(popup.card, "UpgradeCloseS", popup.Corner(), [&screen] { screen.HideUpgradePop(); });
}

void FillBuyAllPopup(const CardPopup& popup, KitchenUpgrades upgrades, const UpgradeScreen& screen) {
    SceneObject& well = popup.card.Add({.at = {0, 66}, .sprite = "UI_Well", .size = {464, 130}});
    // Shows every second item as a sample: 2, 4, 6 and 8. This counts on a kitchen with at least
    // eight items.
    for (const int item : {1, 2, 3, 4}) {
        // Puts the samples at x = -162, -54, 54 and 162, evenly about the middle, and sets their
        // hops 0.15 apart so that they run along the row like a wave.
        const auto place = static_cast<float>(item);
        well.Add({.name = "Sample",
                  .at = {108 * place - 270, 0},
                  .sprite = upgrades.IconOf(2 * item),
                  .fit = 92,
                  .loop = clips::Hop(12).Every(1.6f).From(-0.15f * place)});
    }
    popup.card.Add({.name = "UpAllText",
                    .at = {0, -44},
                    .text = "Upgrade everything in this kitchen to its maximum level.",
                    .style = BodyText(450, 2)});
    // Six digits of room, against four for a single step, since this price covers the whole
    // kitchen. The label keeps the name "Text" here.
    AddBuyButton(popup.card.Add({.name = "ESingleBtn", .at = {0, -130}}), "EButton1", {}, "000000",
                 [&screen] { screen.PuchAllCall(); });
    AddCloseButton(popup.card, "HideUpAll", popup.Corner(), [&screen] { screen.HideUpAll(); });
}

} // namespace

UpgradeScreen& AddUpgradePopups(SceneObject& canvas, KitchenUpgrades upgrades, const UpgradeShelf& shelf,
                                SceneObject& coinLabel) {
    // The title is blank because it differs from item to item. "UGTitle" is the name to find it
    // by.
    const CardPopup step = AddPopup(canvas, {.name = "UGPopCanvas",
                                             .backdrop = "UpgradePopBG",
                                             .panel = "UpgradePopS",
                                             .card = "UpgradePop",
                                             .size = {610, 420},
                                             .title = "",
                                             .titleName = "UGTitle"});
    const CardPopup all = AddPopup(canvas, {.name = "UpAllCanvas",
                                            .backdrop = "UpAllBG",
                                            .panel = "UpAllPopS",
                                            .card = "UpAllPop",
                                            .size = {540, 410},
                                            .title = "Upgrade All"});
    const CardPopup offer = AddShopOffer(canvas, {.name = "BuyPopCanvas",
                                                  .title = "More Coins?",
                                                  .text = "You don't have enough coins, want to visit the shop?",
                                                  .picture = "UI_ShopCoins1"});

    // Has to stand between the pop-ups and their contents: the wiring needs the pop-ups, and the
    // buttons' callbacks need the script.
    auto& screen = canvas.Add({.name = "UpgradeScreen"})
                       .Attach<UpgradeScreen>(upgrades, UpgradeScreen::Wiring{shelf, step, all, offer, coinLabel});
    FillStepPopup(step, screen);
    FillBuyAllPopup(all, upgrades, screen);
    AddAnswers(offer, {.name = "ShowShop", .onClick = [&screen] { screen.ShowShop(); }},
               {.name = "HideBuyPop", .onClick = [&screen] { screen.HideBuyPop(); }});
    return screen;
}

} // namespace brimvalo
