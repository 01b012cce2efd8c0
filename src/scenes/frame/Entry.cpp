/*
 * Builds the opening scene: the night yard, a splash with the logo, a tagline and the usual
 * overlays. The splash and the tagline start inactive and go by reference to the EntryScene
 * component, together with two lists of sheets.
 */
#include "core/EntryScene.h"
#include "scenes/Scenes.h"
#include "scenes/frame/Night.h"
#include "scenes/frame/Overlays.h"
#include "scenes/widgets/Look.h"

namespace brimvalo {

void BuildEntryScene(Scene& scene) {
    SceneObject& splash = AddNight(scene).Add(
        {.name = "Splash", .at = {0, 110}, .loop = clips::PopIn(0.6f).After(0.2f), .active = false});
    splash.Add({.scale = 2, .sprite = "UI_Rays", .tint = colors::White.Faded(0.4f), .loop = clips::Spin(24)});
    splash.Add({.sprite = "Logo", .loop = clips::Bob({0, 5}, 3)});
    // If both are switched on together, this begins to fade in at 0.7 seconds, while the splash,
    // which starts at 0.2 and takes 0.6, is just settling.
    SceneObject& tagline = scene.world.Add({.name = "Tagline",
                                            .at = {0, -212},
                                            .text = "Good food for things that go bump",
                                            .style = {.size = 36, .color = colors::Gold},
                                            .loop = clips::FadeIn(0.5f).After(0.7f),
                                            .active = false});
    scene.world.Add({.name = "EntryScene"})
        .Attach<EntryScene>(EntryScene::Wiring{
            .Splash = splash,
            .Tagline = tagline,
            .tutorialSheets = {"Guide", "Tables/Table_1", "CommonItems", "Customers"},
            .titleSheets = {"Title", "Promo"},
        });
    AddOverlays(scene);
}

} // namespace brimvalo
