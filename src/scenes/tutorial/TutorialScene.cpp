/*
 * Builds the tutorial's scene: a playable kitchen and dining room with a guide laid over them,
 * made of a spotlight, a tapping hand and a chef with a speech bubble. BuildTutorial adds the
 * rooms first, because the guide's marks take one position from the finished top panel. AddGuide
 * then returns references to the parts that move or speak, and the Tutorial script receives them
 * together with the marks. Tutorial and TagKitchen know each other, so they are joined in two
 * steps at the end.
 */
#include "kitchens/tag/TagKitchen.h"
#include "scenes/Scenes.h"
#include "scenes/frame/Overlays.h"
#include "scenes/kitchens/KitchenRoom.h"
#include "scenes/kitchens/Table1.h"
#include "scenes/level/Level.h"
#include "scenes/widgets/Chef.h"
#include "scenes/widgets/Look.h"
#include "tutorial/Tutorial.h"

namespace brimvalo {
namespace {

using namespace clips;

// Below the tallest view, with the spotlight's hole.
constexpr Vec2 OffStage{-300, -700};

// The hand comes in from the side that `degrees` turns it to, and keeps tapping.
Clip Tapping(float degrees) {
    // The resting offset and the bob share this direction, so the hand taps along a single line.
    // It is 58 degrees off the sprite's own rotation: Tapping(85) moves along 27 degrees.
    const Vec2 back = Direction(degrees - 58);
    return Hold({.offset = back * 24, .rotation = degrees}).With(Bob(back * 10, 0.7f));
}

// Hidden until its first entrance.
Animation Entrance(const char* in, const char* out, const Clip& clip) {
    // The exit is the entrance played backwards, so one clip describes both. In the pairs used
    // below, the name ending in "In" is the entrance and the one without it is the exit.
    return {.states = {{"Idle", Hidden()}, {in, clip}, {out, clip.Reversed()}}};
}

Guide AddGuide(SceneObject& canvas) {
    SceneObject& root = canvas.Add({.name = "Guide", .layer = layers::Popups, .realTime = true});
    SceneObject& spotlight = root.Add({.name = "TutBG", .at = OffStage});
    spotlight.Add({.scale = 5.5f, .sprite = "Tut_Spotlight"});
    spotlight.Add({.sprite = "UI_Glow", .tint = colors::White.Faded(0.45f), .loop = Glimmer(0.4f, 1.4f)});
    // Inactive at first, which also hides the hand, its child.
    SceneObject& circle =
        spotlight.Add({.name = "TutCircle", .tapArea = Box(140, 140), .loop = FadeIn(0.15f), .active = false});
    circle.Add({.sprite = "Tut_Circle", .loop = Pulse(0.05f, 0.7f)});
    SceneObject& hand = circle.Add({.name = "TutHand", .sprite = "Tut_Hand"});
    hand.Animate({.states = {{"Tut_HandIdeal", Tapping(-60)}, {"Tut_Hand1", Tapping(85)}, {"Tut_Hand2", Tapping(0)}}});

    SceneObject& place = root.Add({.name = "TutCharObj"});
    SceneObject& chef = place.Add({.name = "Tut_Char"}).Animate(Entrance("Tut_CharIn", "Tut_Char", PopIn(0.35f)));
    // Small enough to stand between the top panel and the toasters; his bubble keeps its full size.
    constexpr float ChefScale = 0.75f;
    // The bubble is a child of the rig, so its scale of 1 / 0.75 cancels the rig's 0.75, while its
    // place still shrinks: 332 across becomes 249.
    SceneObject& rig = chef.Add({.name = "Tut_Rig", .at = {0, 8}, .scale = ChefScale});
    SceneObject& bubble =
        rig.Add({.name = "Tut_Popup", .at = {332, -90}, .scale = 1 / ChefScale, .sprite = "Tut_Speech"});
    bubble.Animate(Entrance("Tut_PopupIn", "Tut_Popup", PopIn(0.25f).With(SlideIn({-180, 50}, 0.25f))));
    SceneObject& text = bubble.Add({.name = "TutText", .text = "", .style = BodyText(300, 3, 27)});
    // Added after the bubble, so the chef's limbs are drawn in front of it and it slides out from
    // behind him.
    SceneObject& jaw = AddChef(rig).jaw;
    return {spotlight, circle, hand, place, chef, jaw, bubble, text};
}

} // namespace

void BuildTutorial(Scene& scene) {
    Tutorial::ChooseFirstJob();
    // The chef's limbs are on this sheet, which AddGuide needs further down.
    scene.Use("Guide");
    const Menu menu = Tutorial::KitchenMenu();
    const KitchenWiring stations = AddKitchenRoom(scene, menu, Table1Layout());
    const CustomerFlow::Wiring room = AddDiningRoom(scene);
    // Each booster appears with its lesson.
    room.panel.Extra(1).SetActive(false);
    room.panel.Extra(2).SetActive(false);
    AddOverlays(scene);

    // Where a mark has two points, the first is the spotlight's and the second the chef's. The
    // goal uses OffStage to keep the spotlight's hole out of the picture while the chef speaks.
    const Tutorial::Marks marks{
        .greeting = {.chef = {-181, 23}},
        .bread = {{-292, -244}, {-87, -61}},
        .toast = {{-214.4f, -99.7f}, {-101, 122}},
        .plate = {{183, -100}, {-257, 110}},
        .coffee = {{354, -104}, {-185, 20}},
        .goal = {OffStage, {-150, 20}},
        .burnt = {.chef = {0, 0}},
        .discarded = {.chef = {-185, 20}},
        .topPanel = {room.panel.wiring.CustCountText.WorldPosition(), {-143, 20}},
        .boosterCircle = 0.62f,
    };
    SceneObject& table = scene.world.Add({.name = "Tutorial"});
    auto& tutorial = table.Attach<Tutorial>(room, AddGuide(scene.canvas), marks);
    // The kitchen takes the tutorial by reference and so has to be made second. Until this
    // assignment the tutorial has no kitchen, so its constructor can't rely on one.
    tutorial.kitchen = &table.Attach<TagKitchen>(menu, stations, tutorial, Tutorial::Options());
}

} // namespace brimvalo
