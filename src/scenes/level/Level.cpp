/*
 * Sets up what surrounds a kitchen during a job: the dining room with its order bubbles, the top
 * panel, the pop-ups and the overlays. AddDiningRoom returns a wiring that holds both finished
 * objects and functions for making customers, reward icons and coin bursts later. AddLevel builds
 * on that wiring, connects the pause button and finally moves the wiring into the OrderManager it
 * returns.
 */
#include "scenes/level/Level.h"

#include "level/OrderManager.h"
#include "scenes/frame/Overlays.h"
#include "scenes/level/Pieces.h"
#include "scenes/widgets/Look.h"

namespace brimvalo {
namespace {

SceneObject& AddOrderBubble(SceneObject& parent, int seat) {
    // Seats count from 0 and names from 1, so seat 0 gets "PA_CustPop1".
    SceneObject& bubble = parent.Add({.name = fmt::format("PA_CustPop{}", seat + 1),
                                      .at = {CharPosX[seat] + 111, 122},
                                      .sprite = "PA_CustPop",
                                      .layer = layers::OrderBubbles,
                                      .active = false});
    bubble.tag = Tags::CustNotActive;
    // The bubble stands 111 to the right of its seat and grows from the lower left, towards the
    // customer. Closing plays the same clip backwards.
    const Clip fromMouth = clips::PopIn(0.25f).With(clips::SlideIn({-60, -30}, 0.25f));
    bubble.Animate({.states = {{"PA_CustPopOpen", fromMouth}, {"PA_CustPopClose", fromMouth.Reversed()}}});

    // The likes share the progress bar's place and start hidden.
    constexpr Vec2 Bar{44.5f, 0};
    bubble.Add({.name = "PA_Cust_ProgB", .at = Bar, .sprite = "PA_Cust_ProgB", .fillKind = Fill::Vertical});
    bubble.Add({.name = "Likes", .at = Bar, .sprite = "PA_Likes", .active = false});
    for (int slot = 1; slot <= SlotCount; ++slot) {
        bubble.Add({.name = fmt::format("PA_Order{}", slot)});
        bubble.Add({.name = fmt::format("PA_Cust_Tick{}", slot),
                    .sprite = "PA_Cust_Tick",
                    .loop = clips::PopIn(0.2f),
                    .active = false});
    }
    // No autoPlay here, unlike the coin burst below, so these sparks have to be set off.
    bubble.Add({.name = "InstaMagicServePar"})
        .Emit({.sprite = "Spark",
               .burst = 8,
               .life = 0.8f,
               .area = Box(60, 150),
               .speed = 130,
               .startScale = 1.5f,
               .endScale = 0.3f,
               .spin = 200,
               .tint = Rgb(0xffc21f)});
    return bubble;
}

SceneObject& AddRewardIcon(SceneObject& parent) {
    return parent.Add({.name = "CoinObject", .fit = 52, .loop = clips::PopIn().With(clips::Wobble(20, 0.8f))});
}

SceneObject& AddCoinBurst(SceneObject& parent) {
    SceneObject& coin =
        parent.Add({.name = "CoinParObj", .sprite = TopPanelManager::CoinSprite, .loop = clips::PopIn()});
    return coin.Emit({.sprite = "CoinSpark",
                      .burst = 9,
                      .life = 0.7f,
                      .speed = 260,
                      .gravity = 420,
                      .startScale = 1.2f,
                      .endScale = 0.7f,
                      .spin = 300,
                      .autoPlay = true});
}

} // namespace

CustomerFlow::Wiring AddDiningRoom(Scene& scene) {
    scene.Use("Customers");
    scene.Use("CommonItems");
    SceneObject& room = scene.world.Add({.name = "DiningRoom"});
    // The panel is added to the canvas before the reward flights. The wiring refers to it, so it
    // must stay in the scene as long as the wiring's user.
    const TopPanelManager& panel = AddTopPanel(scene.canvas);
    return {.floor = room,
            .Customers = AddCustomer,
            .OrderPop = {AddOrderBubble(room, 0), AddOrderBubble(room, 1), AddOrderBubble(room, 2)},
            .rewards = {scene.canvas.Add({.name = "RewardFlights"}), AddRewardIcon, AddCoinBurst},
            .panel = panel};
}

CustomerFlow& AddLevel(Scene& scene) {
    scene.Use("LevelEnd");
    CustomerFlow::Wiring room = AddDiningRoom(scene);
    TablePopupManager& popups = AddKitchenPopups(scene.canvas, room.panel);
    AddPauseButton(room.panel.object, [&popups] { popups.BackBtn(); });
    AddOverlays(scene);
    // The move comes last, since the pop-ups and the pause button still read the panel from this
    // wiring.
    return scene.world.Add({.name = "OrderManager"}).Attach<OrderManager>(std::move(room), popups);
}

} // namespace brimvalo
