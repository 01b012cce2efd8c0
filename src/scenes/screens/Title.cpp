/*
 * Assembles the title screen: the yard with its cauldron, the logo, the navigation and menu
 * buttons, and the settings and free gift pop-ups. BuildMainScreen runs the helpers, which hang
 * their objects on one root, and then attaches MainScreen to that root with references to the
 * parts it works on. Buttons are made before MainScreen exists, so most of them are given the root
 * and a method through Calls. Positions along the edges come from AtEdge and Margin, and
 * GlobalManager::ByAspect adapts sizes to the screen's shape.
 */
#include "scenes/Scenes.h"
#include "scenes/frame/Overlays.h"
#include "scenes/screens/Calls.h"
#include "scenes/screens/TitleYard.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"
#include "screens/MainScreen.h"

namespace brimvalo {
namespace {

// From the side of the picture to the middle of its buttons. The widest screens have rounded corners and notches.
float Margin() {
    // The three values run from the narrowest screens to the widest, so only the widest get the
    // larger margin of 110.
    return GlobalManager::ByAspect(84.f, 84.f, 110.f);
}

SceneObject& AddTitle(SceneObject& root) {
    // The swing takes 6.8 seconds, twice as long as the bob, so the joint movement repeats after
    // every second bob.
    const Clip sway = clips::Bob({0, 5}, 3.4f).With(clips::Swing(0.8f, 6.8f));
    // The hop lasts as long as the squash, half a second, so that the two read as one jump before
    // the wobble sets in.
    const Clip bounce = clips::Squash(0.22f, 0.5f).Then(clips::Wobble(4)).With(clips::Hop(18, 0.5f));
    SceneObject& title = root.Add({.name = "Title",
                                   .at = {0, GlobalManager::ByAspect(175.f, 150.f, 150.f)},
                                   .scale = GlobalManager::ByAspect(0.94f, 0.86f, 0.9f),
                                   .sprite = "Logo",
                                   .tapArea = Box(660, 200)});
    // The tap state names "MS_Title" as its successor, which brings the logo back to its sway
    // after the bounce.
    title.Animate({.states = {{"MS_Title", sway}, {"MS_TitleTap", bounce, "MS_Title"}}});
    title.Emit({.sprite = "UI_Bat",
                .burst = 14,
                .area = Box(560, 60),
                .spread = 170,
                .speed = 420,
                .startScale = 0.5f,
                .spin = 40});
    title.Attach<Button>(Calls(root, &MainScreen::OnButtonClick, MainScreen::TitlePicture));
    return title;
}

// A large button down the left edge. Its first child is its badge.
SceneObject& AddRoute(SceneObject& root, const std::string& name, MainScreen::Route route, const std::string& picture,
                      const std::string& caption) {
    // The row follows from the route's place in the enum, so reordering the routes moves their
    // buttons. ToDailyReward is row 0 at y 60, and a route two places after it gets 60 - 130 * 2 =
    // -200.
    const float row = static_cast<float>(route - MainScreen::ToDailyReward);
    const Vec2 at = AtEdge({-1, 0}, {Margin(), 0}) + Vec2{0, 60 - 130 * row};
    SceneObject& button = root.Add({.name = name, .at = at, .tapArea = Box(104, 112, {0, -6})});
    // OnNavigateRoute is static, so this handler needs neither the root nor a MainScreen. The
    // route is captured by value, as the parameter is gone by the time of a tap.
    button.Attach<Button>([route] { MainScreen::OnNavigateRoute(route); });
    // Must stay the first thing added to the button, or it is no longer the first child. Layer 1
    // lifts it above the round face and the picture, although both are added later. It starts
    // hidden.
    button
        .Add({.name = route == MainScreen::ToAchievements ? "ActiveMark" : "Badge",
              .at = {38, 34},
              .scale = 1.25f,
              .sprite = "UI_Badge",
              .layer = 1,
              .loop = clips::Pulse(0.12f, 0.9f),
              .active = false})
        .Add({.text = "!", .style = {.size = 20}});
    button.Add({.scale = 1.7f, .sprite = "UI_RoundBlue"});
    // Each row waits a second longer than the one above it, 2 seconds for row 0 and 3 for row 1,
    // so the buttons wobble one after another.
    button.Add({.at = {0, 4}, .sprite = picture, .loop = clips::Wobble(7, 0.7f).After(2 + row).Every(6)});
    button.Add({.at = {0, -50}, .text = caption, .style = {.size = 24, .width = 140}});
    return button;
}

void AddSmallButton(SceneObject& root, MainScreen::ButtonId id, Vec2 at, const std::string& icon,
                    const std::string& caption) {
    // The object's name carries the number of the button's id, so it changes when the enum does.
    // The caption is a child of the button and shares its scale of 1.1.
    AddButton(root, {.name = fmt::format("OnButtonClick_{}", static_cast<int>(id)),
                     .at = at,
                     .face = id == MainScreen::SettingsButton ? "UI_RoundOrange" : "UI_RoundPurple",
                     .scale = 1.1f,
                     .icon = icon,
                     .onClick = Calls(root, &MainScreen::OnButtonClick, id)})
        .Add({.at = {0, -35}, .text = caption, .style = {.size = 20}});
}

void AddSmallButtons(SceneObject& root) {
    AddSmallButton(root, MainScreen::SettingsButton, AtEdge({-1, 1}, {Margin(), 56}), "Title_IconSettings", "Settings");
    // Counts down the right edge from 0 in steps of 94, which puts the four buttons at y 56, -38,
    // -132 and -226.
    const auto row = [](float number) { return AtEdge({1, 0}, {Margin(), 0}) + Vec2{0, 56 - 94 * number}; };
    AddSmallButton(root, MainScreen::Leaderboard, row(0), "Title_IconRanks", "Ranks");
    AddSmallButton(root, MainScreen::Share, row(1), "Title_IconShare", "Share");
    AddSmallButton(root, MainScreen::Rate, row(2), "UI_Star", "Rate");
    AddSmallButton(root, MainScreen::MoreGames, row(3), "Title_IconMore", "More games");
}

SceneObject& AddPromoButton(SceneObject& root) {
    constexpr float X = 496; // The narrowest picture shows less to the right.
    // On the narrowest screens the button moves 130 to the left, to x 366, to stay in the picture.
    SceneObject& button = root.Add({.name = "PromoBtn",
                                    .at = AtEdge({0, 1}, {0, 64}) + Vec2{GlobalManager::ByAspect(X - 130, X, X), 0},
                                    .tapArea = Box(90, 114, {0, -9}),
                                    .loop = clips::Wobble(6, 0.7f).After(1).Every(5)});
    button.Attach<Button>(Calls(root, &MainScreen::OnButtonClick, MainScreen::Promotion));
    // Set in the game's font rather than drawn into each app's picture, so that it reads like every other text. It
    // hangs on the picture's foot, below the face, and takes a tap with it.
    button.Add({.name = "NewTag", .at = {0, -46}, .sprite = "Title_NewTag"})
        .Add({.text = "NEW", .style = {.size = 24}});
    return button;
}

// The card is left empty but for its close button. BuildMainScreen adds the toggles, which is why
// this returns the CardPopup and not just a Popup.
CardPopup AddSettingPop(SceneObject& root) {
    const CardPopup popup = AddPopup(root, {.name = "SettingPop",
                                            .backdrop = "SettingBG",
                                            .panel = "SettingPopS",
                                            .card = "SettingCard",
                                            .size = {540, 290},
                                            .title = "Settings"});
    AddCloseButton(popup.card, "SettingCloseS", popup.Corner(), Calls(root, &MainScreen::SettingClose));
    return popup;
}

// Two offers side by side, 126 to either side of the middle, each with a well, a picture, an
// amount and a button that asks MainScreen to show the video for that reward.
Popup AddFreeRewardPop(SceneObject& root) {
    const CardPopup popup = AddPopup(root, {.name = "FreeDCPop",
                                            .backdrop = "FreeDCBG",
                                            .panel = "FreeDCPopS",
                                            .card = "FreeDCPop",
                                            .size = {580, 460},
                                            .title = "Free Gifts"});
    popup.card.Add({.at = {0, 148}, .text = "Watch a short video and take your pick!", .style = BodyText(490, 1, 26)});
    // Captures by reference, which is fine for a helper used only inside this function. The
    // button's handler outlives it and gets `id` by value through Calls.
    const auto addOffer = [&](const char* name, FreeReward::Id id, float x, const char* picture) {
        SceneObject& well = popup.card.Add({.at = {x, 16}, .sprite = "UI_Well", .size = {232, 206}});
        well.Add({.at = {0, 22}, .sprite = picture, .loop = clips::Bob({0, 3}, 2).From(x)});
        // The amount is read from FreeReward rather than typed here, so the label follows that
        // table when it changes.
        well.Add({.at = {0, -72}, .text = fmt::format("+{}", FreeReward::FlyInOf(id).amount), .style = {.size = 42}});
        AddButton(popup.card, {.name = name,
                               .at = {x, -144},
                               .size = {210, 66},
                               .icon = "UI_IconVideo",
                               .text = "Watch",
                               .onClick = Calls(root, &MainScreen::ShowReward, id)});
    };
    addOffer("WCoins", FreeReward::Coins, -126, "UI_ShopCoins1");
    addOffer("WDiamonds", FreeReward::Diamonds, 126, "UI_ShopDiamond1");
    AddCloseButton(popup.card, "FreeDCCloseS", popup.Corner(), Calls(root, &MainScreen::FreeCDClose));
    return popup;
}

} // namespace

// Calls Use for the "Title" sheet before it adds any object. The yard comes first because it
// supplies the Play object, and the overlays come last.
void BuildMainScreen(Scene& scene) {
    scene.Use("Title");
    SceneObject& play = AddTitleYard(scene);
    SceneObject& root = scene.canvas.Add({.name = "MainScreen", .realTime = true});
    SceneObject& title = AddTitle(root);
    SceneObject& daily = AddRoute(root, "DReward", MainScreen::ToDailyReward, "Title_Gift", "Daily");
    SceneObject& achievements = AddRoute(root, "Achmt", MainScreen::ToAchievements, "Title_Cup", "Achievements");
    AddRoute(root, "OnNavigateRoute_4", MainScreen::ToShop, "Title_Stall", "Shop");
    AddSmallButtons(root);
    // Made ahead of the wiring because it is needed there twice: as the pop-up itself and as the
    // card that receives the toggles.
    const CardPopup settings = AddSettingPop(root);
    // MainScreen comes after the parts it refers to. The promo button, the free gift pop-up and
    // the toggles are built inside the braces, whose entries are evaluated from top to bottom, so
    // their order here is also the order in which they join the scene. The shop's button isn't
    // passed, as its handler needs no MainScreen.
    root.Attach<MainScreen>(MainScreen::Wiring{.Play = play,
                                               .Title = title,
                                               .PromoBtn = AddPromoButton(root),
                                               .DReward = daily,
                                               .Achmt = achievements,
                                               .SettingPop = settings,
                                               .FreeDCPop = AddFreeRewardPop(root),
                                               .toggles = AddSettingToggles(settings.card, {0, -10})});
    AddPromo(scene);
    AddOverlays(scene);
}

} // namespace brimvalo
