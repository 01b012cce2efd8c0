/*
 * Builds the upgrade screen for one kitchen: the dimmed room, the header, the item cards in pages,
 * the arrows and the button for upgrading everything. `UpgradeShelf` answers the arrows and
 * `UpgradeScreen` the cards and the "Upgrade All" button. The shelf is made first, the pop-ups and
 * their script next, and then the cards, because each step needs the one before.
 */
#include "core/GlobalManager.h"
#include "scenes/Scenes.h"
#include "scenes/frame/Overlays.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/screens/Counters.h"
#include "scenes/screens/Header.h"
#include "scenes/screens/upgrades/UpgradePopups.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"

namespace brimvalo {
namespace {

// Three rows of three on a full page. A short page, and its last row, are centred.
Vec2 PlaceOf(KitchenUpgrades upgrades, int item) {
    // `slot` counts from 0 within the page, so `item - 1 - slot` is the number of items on earlier
    // pages. With nine to a page and 11 items, item 11 has slot 1 and nine items before it, which
    // leaves two on its page.
    const int slot = (item - 1) % UpgradeShelf::ItemsPerPage, column = slot % 3, row = slot / 3;
    const int onPage = std::min(upgrades.ItemCount() - (item - 1 - slot), int{UpgradeShelf::ItemsPerPage});
    // Rows are rounded up, and `columns` is the number of cards in this item's own row, so a short
    // last row is centred by itself.
    const int rows = (onPage + 2) / 3, columns = std::min(onPage - 3 * row, 3);
    // Neighbours are 290 apart across and 146 down. A full row stands at x = -290, 0 and 290;
    // items 10 and 11 of 11 stand at -145 and 145, both at y = -4.
    return {145 * static_cast<float>(2 * column + 1 - columns), 73 * static_cast<float>(rows - 1 - 2 * row) - 4};
}

// The price lies on its card and answers with it, so that the card is one target for a finger.
void AddPrice(SceneObject& card, int item) {
    SceneObject& price = card.Add({.name = fmt::format("UpgrdBtn_{}", item),
                                   .at = {59, -28},
                                   .scale = 0.7f,
                                   .sprite = "UI_BtnGreen",
                                   .size = {188, 74}});
    // The price's bounds are in its own space, so they are moved and scaled into the card's before
    // the two are joined: 188 by 74 at a scale of 0.7 covers about 132 by 52. The card must
    // already have the tap area that `AddButton` gave it.
    card.tapArea = card.tapArea.Union(Transform::Of(price.position, price.scale, 0)(price.SpriteBounds()));
    // The icon has no sprite and the price no text yet. Both have names to be found by when they
    // are filled in.
    price.Add({.name = "Icon", .at = {-54, 3}, .fit = 42});
    price.Add({.name = "Price", .at = {24, 3}, .text = "", .style = {.size = 38, .width = 104}});
    price.Add({.name = "UGPar", .at = {-90, 40}, .layer = 1})
        .Add({.name = "Particle System"})
        .Emit({.sprite = "UI_Star",
               .burst = 18,
               .life = 0.9f,
               .area = Box(200, 60),
               .speed = 420,
               .gravity = 500,
               .endScale = 0.3f,
               .spin = 300});
}

void AddCard(SceneObject& cards, KitchenUpgrades upgrades, int item, std::function<void()> onClick) {
    SceneObject& card = AddButton(cards, {.name = fmt::format("Item_{}", item),
                                          .at = PlaceOf(upgrades, item),
                                          .face = "UG_Card",
                                          .onClick = std::move(onClick)});
    // The same number as in the names of the step pop-up's "UGPopPanel_" panels, so a card's tag
    // tells which panel suits it.
    card.tag = fmt::format("UpgradeType_{}", static_cast<int>(upgrades.Item(item).type));
    // Grows to 1.1 in 0.1, waits 0.05 and plays the same growth backwards, so the card ends at the
    // size it began with.
    const Clip swell = clips::Tween({}, {.scale = {1.1f, 1.1f}}, 0.1f);
    card.Animate({.states = {{"Upgraded", swell.Then(swell.Reversed().After(0.05f))}}});

    // Each picture is shifted by another 0.75. Over the nine cards of a page that adds up to 6,
    // less than the cycle of 7, so no two of them start to wobble together.
    card.Add({.name = "Picture",
              .at = {-70, 14},
              .sprite = upgrades.IconOf(item),
              .fit = 78,
              .loop = clips::Wobble(5, 0.7f).Every(7).From(static_cast<float>(item) * -0.75f - 1)});
    // The step marks stand 36 apart from x = -88 on, and have no sprite yet.
    for (int step = 1; step <= MaxUpgradeLevel; ++step)
        card.Add({.name = fmt::format("Step_{}", step), .at = {36 * static_cast<float>(step) - 124, -39}, .fit = 28});
    card.Add(
        {.name = "Name", .at = {59, 29}, .text = std::string(upgrades.Item(item).name), .style = BodyText(134, 2, 23)});
    AddPrice(card, item);
}

} // namespace

void BuildUpgradeScreen(Scene& scene) {
    // Read once, from a global, so the restaurant must be chosen before this scene is built. The
    // room, the shelf, the cards and the pop-ups all follow this one value.
    const KitchenUpgrades upgrades{GlobalManager::TABLENO};
    scene.Use("UpgradeScreen");
    AddEmptyKitchen(scene, upgrades.restaurant);
    scene.world.Add({.name = "Dusk",
                     .sprite = "Solid",
                     .size = Screen().Reach(),
                     .tint = Rgb(0x16082a).Faded(0.42f),
                     .layer = OverRoomLayer});

    SceneObject& canvas = scene.canvas;
    AddBackButton(canvas, UpgradeScreen::BackCall);
    AddRibbon(canvas, AtEdge({0, 1}, {0, 48}), "Heading", "Upgrades", 200);
    const Counter coins =
        AddCounter(canvas, {"OpenShop", "CoinPanLab", InHeader(1, 116), "UI_Coin", 190, UpgradeScreen::OpenShop});

    SceneObject& setup = canvas.Add({.name = fmt::format("TableSetup_{}", upgrades.restaurant)});
    // When the shelf is constructed, `setup` has no cards or arrows below it yet.
    auto& shelf = setup.Attach<UpgradeShelf>(upgrades);
    UpgradeScreen& screen = AddUpgradePopups(canvas, upgrades, shelf, coins.label);
    SceneObject& cards = setup.Add({.name = "UpgrdItem"});
    // `item` is captured by value, since the loop goes on to change it; by reference, the cards
    // would lose their own numbers.
    for (int item = 1; item <= upgrades.ItemCount(); ++item)
        AddCard(cards, upgrades, item, [&screen, item] { screen.SetUpgradePop(item); });

    AddButton(setup,
              {.name = "PrevBtn", .at = {-472, 0}, .face = "UI_RoundBlue", .icon = "UI_IconBack", .onClick = [&shelf] {
                   shelf.PrevCall();
               }});
    AddButton(setup,
              {.name = "NextBtn", .at = {472, 0}, .face = "UI_RoundBlue", .icon = "UI_IconNext", .onClick = [&shelf] {
                   shelf.NextCall();
               }});
    AddButton(canvas, {.name = "ShowUpAll",
                       .at = {0, -264},
                       .face = "UI_BtnOrange",
                       .size = {250, 64},
                       .text = "Upgrade All",
                       .onClick = [&screen] { screen.ShowUpAll(); }});
    AddOverlays(scene);
}

} // namespace brimvalo
