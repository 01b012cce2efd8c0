/*
 * Builds the counters, free rewards, lives panel and energy pop-up of the level map. Each of the
 * two public builders adds its scene objects, attaches the script that runs them and wires it to
 * those objects, while the buttons get callbacks that lead back into the script. `AddMapWallet`
 * has to run first, because `AddEnergy` takes the wallet that it returns. Callbacks hold
 * references to the attached scripts, so a script must live as long as its buttons can be tapped.
 */
#include "core/Lives.h"
#include "scenes/screens/Counters.h"
#include "scenes/screens/Header.h"
#include "scenes/screens/maps/LevelMap.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"

namespace brimvalo {
namespace {

// The counters stand in a row to the right of the back button.
Vec2 CounterPlace(float index) {
    // Slots are 180 units apart: 0 gives an inset of 186 for the lives, 1 gives 366 for the coins
    // and 2 gives 546 for the diamonds.
    return InHeader(-1, 186 + 180 * index);
}

SceneObject& AddFreeReward(SceneObject& bar, const char* name, float inset, const char* icon, int amount,
                           std::function<void()> onClick) {
    SceneObject& button = AddButton(bar, {.name = name,
                                          .at = InHeader(1, inset),
                                          .face = "UI_RoundPurple",
                                          .scale = 1.2f,
                                          .onClick = std::move(onClick)});
    // The inset doubles as the wobble's offset: 144 / 50 = 2.88 and 54 / 50 = 1.08 differ by less
    // than the cycle of 4, so the two icons wobble at different times.
    button.Add({.sprite = icon, .fit = 38, .loop = clips::Wobble(12).Every(4).From(inset / 50)});
    button.Add({.at = {23, 18}, .sprite = "UI_IconVideo", .fit = 27});
    button.Add({.name = "Amount", .at = {0, -29}, .text = fmt::format("+{}", amount), .style = {.size = 21}});
    return button;
}

void AddWingedHeart(SceneObject& card, Vec2 at) {
    card.Add({.at = at, .scale = 0.55f, .sprite = "UI_Rays", .loop = clips::Spin(24)});
    SceneObject& heart = card.Add({.name = "Heart", .at = at, .loop = clips::Bob({0, 5}, 2)});
    // Both wings are one drawing at one offset. The flip is on the holder, so it mirrors the
    // offset and the swing too and puts the second wing on the other side.
    for (const bool left : {false, true})
        heart.Add({.name = "Wing", .flipped = left})
            .Add({.at = {40, 8}, .sprite = "SL_HeartWing", .loop = clips::Swing(12, 1)});
    heart.Add({.sprite = "SL_Heart", .loop = clips::Squash(0.08f, 0.4f).Every(1)});
}

// A well that shows the lives on offer, over the button with their price. The whole well takes the tap.
void AddOffer(SceneObject& group, const Energy& energy, Energy::Offer offer, const char* name, float x) {
    const bool one = offer == Energy::OneLife;
    SceneObject& well = group.Add({.at = {x, 22}, .sprite = "UI_Well", .size = {204, 160}});
    well.Add({.at = {-46, 38}, .sprite = "UI_Life", .fit = 52});
    well.Add({.name = "Lives", .at = {28, 38}, .text = one ? "+1" : "Full", .style = {.size = 38}});
    // The price is written once, when the scene is built: `DiamondsPerLife` for one life and
    // `Lives::Most` times that for a refill, however many lives are left.
    SceneObject& button = AddButton(group, {.name = name,
                                            .at = {x, -12},
                                            .icon = "UI_Diamond",
                                            .text = std::to_string(Energy::DiamondsPerLife * (one ? 1 : Lives::Most)),
                                            .onClick = [&energy, offer] { energy.PurchaseEnergy(offer); }});
    // The tap area is measured from the button, so the well's centre is taken relative to it: {x,
    // 22} less {x, -12} is {0, 34}.
    button.tapArea = Box(well.size.x, well.size.y, well.position - button.position);
}

} // namespace

MapWallet& AddMapWallet(SceneObject& canvas) {
    SceneObject& bar = canvas.Add({.name = "UICanvas"});
    // Attached before its wiring is filled, because the reward buttons' callbacks need a wallet to
    // refer to.
    auto& wallet = bar.Attach<MapWallet>();
    // `label` is a reference within a temporary `Counter`, so the address taken is the scene
    // object's own and outlasts the temporary.
    wallet.wiring = {
        &AddCounter(bar, {"CoinPanel", "CoinCountLab", CounterPlace(1), "UI_Coin", 170, MapWallet::PanCall}).label,
        &AddCounter(bar, {"DiamondPanel", "DiamCountLab", CounterPlace(2), "UI_Diamond", 170, MapWallet::PanCall})
             .label,
        &AddFreeReward(bar, "FreeCoin", 144, "UI_Coin", FreeReward::CoinAmount, [&wallet] { wallet.CoinRewardCall(); }),
        &AddFreeReward(bar, "FreeDiamond", 54, "UI_Diamond", FreeReward::DiamondAmount,
                       [&wallet] { wallet.DiamondRewardCall(); }),
    };
    return wallet;
}

Energy& AddEnergy(SceneObject& canvas, const MapWallet& wallet) {
    SceneObject& timerPan = canvas.Add(
        {.name = "LifeTimerPan", .at = CounterPlace(0) + Vec2{4, -34}, .sprite = "UI_Pill", .size = {124, 36}});
    SceneObject& timer = timerPan.Add(
        {.name = "LifeTimer", .at = {0, -2}, .text = "", .style = {.size = 22, .color = colors::Gold, .width = 106}});
    // Its button is bound below, once there is something to call.
    const Counter lives =
        AddCounter(canvas, {"LifeCountPan", "LifeCount", CounterPlace(0), "UI_Life", 170, [] {}, "PlusIcon"});
    const CardPopup popup = AddPopup(canvas, {.name = "EnrgyPopCanvas",
                                              .backdrop = "EnergyBG",
                                              .panel = "EnergyPopS",
                                              .card = "EnergyPop",
                                              .size = {520, 470},
                                              .title = "Energy"});
    // `Energy` is wired to the counter and the pop-up, so both must exist by now. "PlusIcon" has
    // to match the name given to `AddCounter` above.
    auto& energy = lives.panel.Attach<Energy>(
        Energy::Wiring{lives.label, timer, timerPan, lives.panel.Find("PlusIcon"), popup, wallet});
    lives.panel.Get<Button>()->onClick = [&energy] { energy.EnergyPanCall(); };

    AddWingedHeart(popup.card, {0, 106});
    popup.card.Add({.name = "EnergyText",
                    .at = {0, 12},
                    .text = "One life comes back every 5 minutes.",
                    .style = BodyText(440, 1, 25)});
    // Two layouts for the same spot: one centred well, or two wells of 204 at -110 and 110 with a
    // gap of 16 between them. "PurchaseEnergy_1" occurs in both groups, so a search by that name
    // has to start inside one of them.
    AddOffer(popup.card.Add({.name = "ESingleBtn", .at = {0, -136}}), energy, Energy::OneLife, "PurchaseEnergy_1", 0);
    SceneObject& both = popup.card.Add({.name = "EDoubleBtn", .at = {0, -136}});
    AddOffer(both, energy, Energy::OneLife, "PurchaseEnergy_1", -110);
    AddOffer(both, energy, Energy::Refill, "EButton1", 110);
    AddCloseButton(popup.card, "EnergyCloseS", popup.Corner(), [&energy] { energy.HideEnrgyPop(); });
    return energy;
}

} // namespace brimvalo
