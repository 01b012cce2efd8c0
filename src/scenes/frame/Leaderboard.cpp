/*
 * Builds a pop-up card with a medal and a single row for the player's best score on this device.
 * The score is read once, during building, so LocalSocial must already exist and a later change
 * doesn't show. The cross closes the card first and then tells LocalSocial.
 */
#include "core/SoundManager.h"
#include "core/services/LocalSocial.h"
#include "engine/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"

namespace brimvalo {

void BuildLeaderboard(Scene& scene) {
    const CardPopup view = AddPopup(scene.canvas, {.name = "Leaderboard",
                                                   .backdrop = "LeaderboardBG",
                                                   .panel = "LeaderboardPopS",
                                                   .card = "LeaderboardPop",
                                                   .size = {560, 440},
                                                   .title = "Leaderboard",
                                                   .layer = layers::DeviceViews});
    SceneObject& medal = view.card.Add({.name = "Medal", .at = {0, 72}});
    medal.Add({.sprite = "UI_Rays", .fit = 230, .tint = Rgb(0xffb238), .loop = clips::Spin(16)});
    // The sign mirrors the bats: the left one sits at -150, tilted by -12 and bobbing by -7, the
    // right one at 150 with 12 and 7, so one rises as the other sinks.
    for (const float side : {-1.f, 1.f})
        medal.Add({.at = {side * 150, 0},
                   .rotation = side * 12,
                   .sprite = "UI_Bat",
                   .fit = 90,
                   .loop = clips::Bob({0, side * 7}, 1.6f)});
    // The rank is a child of the star, so it pulses with it.
    medal.Add({.sprite = "UI_Star", .fit = 120, .loop = clips::Pulse(0.04f, 1.8f)})
        .Add({.name = "Rank", .at = {0, -3}, .text = "1", .style = {.size = 48}});

    SceneObject& row = view.card.Add({.name = "Row", .at = {0, -66}, .sprite = "UI_Well", .size = {470, 92}});
    row.Add({.at = {-184, 0}, .sprite = "UI_IconCustomer", .fit = 60});
    row.Add({.name = "Player", .at = {-138, 0}, .text = "You", .style = {.size = 38, .align = Align::Left}});
    // Aligned right at 206, so a longer score grows to the left and stays 29 inside the well's
    // edge at 235.
    row.Add({.name = "Score",
             .at = {206, 0},
             .text = std::to_string(LocalSocial::instance->BestScore()),
             .style = {.size = 44, .color = colors::Gold, .align = Align::Right}});
    view.card.Add({.name = "Caption", .at = {0, -152}, .text = "Jobs won on this device", .style = BodyText(440, 1)});

    // The view is captured by copy, because the local one is gone when the cross is tapped.
    AddCloseButton(view.card, "LeaderboardClose", view.Corner(), [view] {
        PlayTapSound();
        view.Close({.then = [] { LocalSocial::instance->CloseLeaderboard(); }});
    });
    view.Open();
}

} // namespace brimvalo
