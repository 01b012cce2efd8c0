/*
 * Builds the shop: a stall as the background, a horizontally scrolling list with the keeper, two
 * free offers and the booster cards, then a header and three pop-ups. AddCard makes the frame,
 * title, picture and amount that both kinds of card share, and its callers add their own buttons
 * and small print. Taps on the cards and the header's close button go through Calls, which looks
 * up ShopScreen on the shop object, so the script has to be attached there and not to ShopCanvas.
 */
#include "engine/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/frame/Overlays.h"
#include "scenes/screens/Calls.h"
#include "scenes/screens/Header.h"
#include "scenes/screens/ShopPopups.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Look.h"
#include "screens/ShopScreen.h"

namespace brimvalo {
namespace {

// Along the list: the keeper, the two free offers, the booster cards. The free diamonds stand where
// `ShopScreen::PurchaseProceed` scrolls to.
constexpr float KeeperX = 180, FreeCoinsX = 464, FreeDiamondsX = 676, FirstCardX = 912, CardPitch = 210;
// Ends 150 past the middle of the last card, which leaves some room after it. Because Count enters
// here, another booster card lengthens the list by itself.
constexpr float ListLength = FirstCardX + (BoosterCard::Count - 1) * CardPitch + 150;
constexpr float CounterY = -204, CardY = CounterY + 162;

void AddStall(SceneObject& canvas) {
    const Vec2 size = Screen().canvasSize;
    // It holds every tap, over the map too, wherever the window shows it.
    canvas.Add({.sprite = "Shop_Wall", .tapArea = Box(Screen().Reach().x, Screen().Reach().y)});
    // The first of the three screen shapes puts the awning 96 below the top edge, the other two
    // 22; the lanterns follow it, 54 lower.
    const float awningY = size.y / 2 - GlobalManager::ByAspect(96.f, 22.f, 22.f);
    for (const float x : {-450.f, -270.f, 270.f, 450.f})
        canvas.Add({.at = {x, awningY - 54}, .sprite = "Shop_Lantern", .loop = clips::Swing(6, 3).From(x / 400)});
    // Makes ten columns, from -810 to 810. The steps are whole numbers that a float holds exactly,
    // so the last column is not lost to rounding.
    for (float x = -810; x <= 810; x += 180) { // On past the picture's sides.
        canvas.Add({.at = {x, awningY}, .sprite = "Shop_Awning"});
        canvas.Add({.at = {x, CounterY + 4}, .scale = 1.03f, .sprite = "Shop_Counter"});
    }
    canvas.Add({.at = {0, CounterY - 64}, .text = "Swipe to see every potion", .style = {.color = colors::Gold}});
}

void AddKeeper(SceneObject& list) {
    SceneObject& books = list.Add({.at = {KeeperX, CounterY}, .sprite = "Shop_Books"});
    books.Add({.at = {0, 92}, .sprite = "Shop_Owl", .loop = clips::Swing(2.5f, 4).With(clips::Pulse(0.01f, 2))})
        .Add({.at = {0, 128}, .sprite = "Shop_OwlEyes", .loop = clips::Blink(3.3f)});
}

SceneObject& AddCard(SceneObject& list, float x, const char* frame, const std::string& title,
                     const std::string& picture, const std::string& amount) {
    SceneObject& card = list.Add({.at = {x, CardY}, .sprite = frame});
    card.Add({.at = {0, 141}, .text = title, .style = {.size = 25, .width = 172}});
    // Starting each bob by its x keeps neighbouring cards out of step: 912 gives 3.04 and 1122
    // gives 3.74.
    card.Add({.at = {0, 38}, .sprite = picture, .loop = clips::Bob({0, 3}, 2.4f).From(x / 300)});
    card.Add({.at = {0, -38}, .text = amount, .style = {.size = 36}});
    return card;
}

ButtonSpec CardButton(std::string name, std::string icon, std::string text, std::function<void()> onClick) {
    return {.name = std::move(name),
            .at = {0, -117},
            .size = {160, 60},
            .icon = std::move(icon),
            .text = std::move(text),
            .onClick = std::move(onClick)};
}

TextStyle SmallPrint() {
    return BodyText(180, 1, 22);
}

SceneObject& AddFreeOffer(SceneObject& list, SceneObject& shop, FreeReward::Id id) {
    const bool coins = id == FreeReward::Coins;
    // The amount is read through FlyInOf rather than written out here, so the card follows when
    // the reward changes.
    SceneObject& card =
        AddCard(list, coins ? FreeCoinsX : FreeDiamondsX, "Shop_CardFree", coins ? "Free Coins" : "Free Diamonds",
                coins ? "UI_ShopCoins1" : "UI_ShopDiamond1", fmt::format("+{}", FreeReward::FlyInOf(id).amount));
    card.Add({.at = {0, -70}, .text = "For a short video", .style = SmallPrint()});
    // Returns the button, not the card, so the script is wired to the part that is tapped, and the
    // small print above stays out of its reach.
    return AddButton(card, CardButton(coins ? "FreeCoin" : "FreeDiamond", "UI_IconVideo", "Watch",
                                      Calls(shop, &ShopScreen::ShowReward, id)));
}

// Returns its stock label.
SceneObject& AddBoosterCard(SceneObject& list, SceneObject& shop, BoosterCard offer) {
    // Index 0 stands at 912 and index 1 at 1122, so the cards follow one another in index order.
    SceneObject& card =
        AddCard(list, FirstCardX + static_cast<float>(offer.index) * CardPitch,
                offer.IsLarge() ? "Shop_CardBig" : "Shop_Card", offer.Name(), offer.Picture(), offer.PackText());
    // The purchase goes by product id, while the info button and the stock label go by index; the
    // two must not be mixed up.
    const int productId = BoosterCard::FirstProductId + offer.index;
    AddButton(card, CardButton(fmt::format("MakePurchase_{}", productId), "UI_Diamond", std::to_string(offer.Price()),
                               Calls(shop, &ShopScreen::MakePurchase, productId)));
    AddButton(card, {.name = fmt::format("InfoPopup_{}", offer.index),
                     .at = {64, 92},
                     .face = "UI_RoundBlue",
                     .scale = 0.66f,
                     .icon = "UI_IconInfo",
                     .onClick = Calls(shop, &ShopScreen::InfoPopup, offer.index)});
    return card.Add(
        {.name = fmt::format("BoostersCntText_{}", offer.index), .at = {0, -70}, .text = "", .style = SmallPrint()});
}

} // namespace

void BuildShopScreen(Scene& scene) {
    scene.Use("Shop");
    AddMessageBox(scene);
    SceneObject& shop = scene.canvas.Add({.name = "ShopScreen", .layer = layers::Shop, .realTime = true});
    SceneObject& canvas = shop.Add({.name = "ShopCanvas"});
    canvas.Animate({.states = {{.name = "Idle", .clip = clips::FadeIn(0.15f), .entry = true}}});
    AddStall(canvas);

    // The cards run on to the window's sides, and the last one still scrolls fully into the picture.
    const Rect frame = Box(Screen().canvasSize.x, 620);
    SceneObject& view = canvas.Add({.name = "scrollView", .tapArea = Box(Screen().Reach().x, frame.Size().y)});
    SceneObject& list = view.Add({.name = "Content"});
    AddKeeper(list);
    // The slots hold no valid pointers until the loop has filled each of them; slot i then points
    // to the stock label of card i.
    std::array<SceneObject*, BoosterCard::Count> stocks;
    for (int index = 0; index < BoosterCard::Count; ++index)
        stocks[index] = &AddBoosterCard(list, shop, {index});

    const auto [coins, diamonds] = AddHeader(canvas, {.title = "Shop",
                                                      .coinLabel = "CoinText",
                                                      .diamondLabel = "DiamondText",
                                                      .closeButton = "CloseTrigger",
                                                      .onClose = Calls(shop, &ShopScreen::CloseTrigger)});
    // The members are initialised in the order written, so the free offers and the pop-ups are
    // added to the scene here, after the header, and all of them exist before the script is
    // attached.
    shop.Attach<ShopScreen>(ShopScreen::Wiring{
        .ShopCanvas = canvas,
        .scrollView = view.Attach<ScrollView>(list, ScrollView::Axis::Horizontal, ListLength, frame),
        .FreeCoin = AddFreeOffer(list, shop, FreeReward::Coins),
        .FreeDiamond = AddFreeOffer(list, shop, FreeReward::Diamonds),
        .CoinText = coins,
        .DiamondText = diamonds,
        .BoostersCntText = stocks,
        .AskPop = AddAskPop(canvas, shop),
        .PurchasePop = AddNotEnoughDiamondsPop(canvas, shop),
        .InfoPop = AddInfoPop(canvas, shop),
    });
}

} // namespace brimvalo
