/*
 * Lays out the game's own ad over the canvas: a picture that opens the promoted app's address when
 * tapped, a timer and a closing cross. HouseAdView receives the countdown text and the bar, while
 * the cross goes through HouseAds, whose instance must exist by the time it is tapped.
 */
#include "core/CoreFunctions.h"
#include "core/SoundManager.h"
#include "core/services/HouseAds.h"
#include "engine/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"

namespace brimvalo {

void BuildHouseAd(Scene& scene) {
    scene.Use("Promo");
    SceneObject& ad = scene.canvas.Add({.name = "HouseAd", .layer = layers::DeviceViews, .realTime = true});
    AddBackdrop(ad, "AdBG").tint = colors::Night;
    ad.Add({.scale = 3.6f, .sprite = "UI_Rays", .tint = colors::White.Faded(0.14f), .loop = clips::Spin(30)});
    ad.Add({.name = "AdPicture", .at = {0, 20}, .scale = 0.95f, .sprite = "P1_Size1", .tapArea = Box(950, 450)})
        // A finger that lands on it while it pops in was meant for the button that asked for the ad.
        .Animate({.states = {{.name = "Idle", .clip = clips::PopIn(), .then = "Pulse", .entry = true},
                             {"Pulse", clips::Pulse(0.012f, 2)}}})
        .Attach<Button>([] { CoreFunctions::OpenUrlFunc(CoreFunctions::PromotedAppUrl); });

    SceneObject& pill = ad.Add({.name = "AdTimer", .at = {0, -246}, .sprite = "UI_Pill", .size = {420, 42}});
    // At 402 by 28 inside 420 by 42, the bar leaves a rim of 9 at the ends and 7 above and below.
    SceneObject& bar =
        pill.Add({.name = "AdBar", .sprite = "UI_BarFill", .size = {402, 28}, .fillKind = Fill::Horizontal});
    SceneObject& countdown = pill.Add({.name = "AdCountdown", .text = ""});
    ad.Attach<HouseAdView>(HouseAdView::Wiring{countdown, bar});

    // The signs pick the corner: -1, 1 is the upper left, and 1, 1 for the cross is the upper
    // right.
    ad.Add({.name = "AdMark", .at = AtEdge({-1, 1}, {60, 44}), .text = "Ad", .style = {.color = colors::Gold}});
    AddCloseButton(ad, "AdClose", AtEdge({1, 1}, {60, 48}), [] {
        PlayTapSound();
        HouseAds::instance->Close(false);
    });
}

} // namespace brimvalo
