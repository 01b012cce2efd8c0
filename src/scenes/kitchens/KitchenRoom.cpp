/*
 * Builds a restaurant's kitchen out of its menu and layout. BuildKitchen makes the room first,
 * then the level with its customers, then the Tag or Status kitchen that runs on them, and last
 * connects two buttons of the top panel to its serving. AddEmptyKitchen needs the room alone.
 * KitchenWiring carries the room, the dustbin and the makers of flying objects to the running
 * kitchen.
 */
#include "scenes/kitchens/KitchenRoom.h"

#include "engine/Controls.h"
#include "engine/Scene.h"
#include "kitchens/status/StatusKitchen.h"
#include "kitchens/tag/TagKitchen.h"
#include "level/TopPanelManager.h"
#include "scenes/kitchens/PartBuilder.h"
#include "scenes/kitchens/Walls.h"
#include "scenes/level/Level.h"

namespace brimvalo {

namespace {

constexpr int BackdropLayer = layers::Wall - 5; // Behind a part of any depth.
constexpr int WorktopLayer = 10;
constexpr int FlightLayer = 30;
// Flying things pass above the worktop at 10 but must stay below whatever lies over the room.
static_assert(FlightLayer < OverRoomLayer);

SceneObject& AddRoom(Scene& scene, const Menu& menu, const KitchenLayout& layout) {
    scene.Use(fmt::format("Tables/Table_{}", menu.restaurant));
    SceneObject& room = scene.world.Add({.name = "Kitchen"});
    // One builder fills both wall and worktop, so its ring places and clips cover the two by the
    // time they are used.
    PartBuilder parts;
    room.Add({.sprite = fmt::format("T{}_Wall", menu.restaurant), .layer = BackdropLayer});
    parts.Fill(room.Add({.name = "Wall", .layer = layers::Wall}), layout.wall);
    room.Add({.sprite = fmt::format("T{}_Counter", menu.restaurant)});
    parts.Fill(room.Add({.name = "Worktop", .layer = WorktopLayer}), layout.worktop);

    FitStations(room, menu, parts.ringPlaces);
    // Cues are matched to parts found in the room, so this waits until the room is filled.
    AnimateRoom(room, menu, parts.clips);
    return room;
}

SceneObject& AddServeObject(SceneObject& parent) {
    return parent.Add({.name = "ServeObject", .layer = FlightLayer, .loop = clips::Squash(-0.2f, 0.25f)});
}

ObjectTemplate TrashTemplate(const Menu& menu) {
    const char* name = menu.family == Family::Tag ? "TrashObject" : "TrashObj";
    // Captures the name, which points to a literal, and the seconds by value, so the template
    // doesn't depend on the menu, which BuildKitchen later moves away.
    return [name, seconds = 0.1f + menu.timings.trashFlight](SceneObject& parent) -> SceneObject& {
        // With a flight of 0.4 the tumble lasts 0.5 seconds and the fade fills its final 0.1, from
        // 0.4 on.
        const Clip tumble = clips::Tween({}, {.scale = {0.55f, 0.55f}, .rotation = 300}, seconds, ease::In)
                                .With(clips::FadeOut(0.1f).After(seconds - 0.1f));
        SceneObject& trash = parent.Add({.name = name, .layer = FlightLayer});
        // Keeps the clips of whatever it was thrown from out of its own tumble.
        trash.ignoresParentClips = true;
        return trash.Animate({.states = {{"PC_Throw", tumble}}});
    };
}

} // namespace

KitchenWiring AddKitchenRoom(Scene& scene, const Menu& menu, const KitchenLayout& layout) {
    scene.Use("CommonItems");
    SceneObject& room = AddRoom(scene, menu, layout);

    KitchenWiring wiring{.room = room, .ServeObject = AddServeObject, .TrashObject = TrashTemplate(menu)};
    if (menu.family == Family::Tag) {
        // Other families leave the dustbin unset, so code shared between them can't count on it.
        wiring.Dustbin = &room.Find("Dustbin");
        wiring.Dustbin->Animate({.states = {{"Idle", clips::Still()}, {"Gulp", clips::Squash(0.2f), "Idle"}}});
    }
    return wiring;
}

void AddEmptyKitchen(Scene& scene, int restaurant) {
    constexpr std::array Walls{Table1Wall, Table2Wall, Table3Wall, Table4Wall, Table5Wall,
                               Table6Wall, Table7Wall, Table8Wall, Table9Wall, Table10Wall};
    constexpr int Mansion = 10;
    // The restaurant must be from 1 to 10, as it indexes the array less one: 3 takes Table3Wall.
    // The array holds functions, so just the chosen wall is built.
    AddRoom(scene, {.restaurant = restaurant},
            {.wall = Walls[restaurant - 1](), .worktop = restaurant == Mansion ? Table10Mats() : Parts{}});
}

void BuildKitchen(Scene& scene, Menu menu, const KitchenLayout& layout) {
    const KitchenWiring wiring = AddKitchenRoom(scene, menu, layout);
    CustomerFlow& customers = AddLevel(scene);

    SceneObject& table = scene.world.Add({.name = fmt::format("PlayTable_{}", menu.restaurant)});
    // The menu is moved in either branch, so nothing after this may read it. The two kitchens
    // differ in type, but both offer a Serving.
    Serving& serving = menu.family == Family::Tag
                           ? table.Attach<TagKitchen>(std::move(menu), wiring, customers).serving
                           : table.Attach<StatusKitchen>(std::move(menu), wiring, customers).serving;
    const TopPanelManager& panel = *TopPanelManager::instance;
    // The handlers refer to the serving inside the kitchen component, so the table must last as
    // long as these buttons can be tapped.
    panel.Extra(1).Get<Button>()->onClick = [&serving] { serving.InstaBoostCall(); };
    panel.Extra(2).Get<Button>()->onClick = [&serving] { serving.MagicBoostCall(); };
}

} // namespace brimvalo
