/*
 * Supplies the restaurants' houses for the map screens, along with each restaurant's name and
 * colours. AddHouse places the house, makes it tappable if asked, lets AddMovingParts add what
 * moves on that particular building, and hangs a board with number and name on it. Restaurants are
 * numbered from 1 throughout, and that number picks the table entry, the sprite and the moving
 * parts alike. AddStartledBats adds a separate burst of bats that belongs to no single house.
 */
#include "scenes/screens/maps/Houses.h"

#include "scenes/frame/Night.h"
#include "scenes/screens/maps/Scenery.h"
#include "tables/UpgradeManager.h"

namespace brimvalo {
namespace {

// The order is the restaurants' numbering and has to match the "Map_House" sprites and the cases
// in AddMovingParts. One entry too many doesn't compile, but one too few does, and leaves a
// district with a null name.
constexpr std::array<District, RestaurantCount> Districts{{
    {"Pumpkin Cafe", Rgb(0x3cc4b8), Rgb(0xd8608f)},
    {"Witch's Cottage", Rgb(0x6cbf5a), Rgb(0x58b89a)},
    {"Attic Bakery", Rgb(0xc888b0), Rgb(0xf09a9a)},
    {"Mad Laboratory", Rgb(0x7f9db8), Rgb(0x8fd048)},
    {"Graveyard Grill", Rgb(0x5f88dc), Rgb(0x78b8f0)},
    {"Castle Hall", Rgb(0x9a7cb8), Rgb(0xe8405a)},
    {"Ghost Galley", Rgb(0x48b0c8), Rgb(0x48d8b0)},
    {"Golden Tomb", Rgb(0xe8bc78), Rgb(0xf0884a)},
    {"Night Carnival", Rgb(0x8a68dc), Rgb(0xf068b8)},
    {"Sweets Mansion", Rgb(0xd8a8f0), Rgb(0x98c8f8)},
}};

void AddSmoke(SceneObject& house, Vec2 at, Color tint) {
    // Three puffs share one cycle of 3 seconds and start 0, 1 and 2 seconds into it, so there is
    // always one low, one midway and one near the end. Each grows from 0.3 of its size and fades
    // to 0.3 opacity as it drifts.
    for (const float headStart : {0.f, 1.f, 2.f}) {
        const Clip swell = clips::Tween({.scale = {0.3f, 0.3f}}, {.opacity = 0.3f}, 3).Every(3);
        const Clip rise = clips::Drift({16, 54}, 3).With(swell).From(headStart);
        house.Add({.at = at, .sprite = "Map_Puff", .tint = tint, .loop = rise});
    }
}

void AddFlag(SceneObject& house, Vec2 at) {
    // Half a wave takes 0.45 seconds. Played forth and back it fills the cycle of 0.9, so the flag
    // repeats without a jump. Starting at a point that depends on x keeps the two flags of
    // restaurant 6 out of step.
    const Clip flutter = clips::Tween({}, {.scale = {0.8f, 1}}, 0.45f, ease::Smooth);
    house.Add({.at = at, .sprite = "Map_Flag", .loop = flutter.Then(flutter.Reversed()).Every(0.9f).From(at.x)});
}

// Expects the house to have its layer already, since the wheel of restaurant 9 reads it.
// Restaurant 10 is handled by the default case.
void AddMovingParts(SceneObject& house, int restaurant) {
    const auto add = [&house](const char* sprite, Vec2 at, Clip loop) -> SceneObject& {
        return house.Add({.at = at, .sprite = sprite, .loop = std::move(loop)});
    };
    switch (restaurant) {
    case 1: AddSmoke(house, {70, 206}, Rgb(0xffffff)); break;
    case 2: AddSmoke(house, {64, 202}, Rgb(0xb9f24a)); break;
    case 3:
        add("Map_DonutSign", {120, 85}, clips::Swing(10, 2.4f));
        AddSmoke(house, {-56, 232}, Rgb(0xffd6e4));
        AddBat(house, {40, 246}, 0.6f, 6);
        break;
    case 4: add("Map_Spark", {2, 192}, clips::Glimmer(0.2f, 0.15f).With(clips::FadeOut(0.9f).Every(1.9f))); break;
    case 5: add("Map_Ghost", {108, 134}, clips::Bob({0, 10}, 2.6f).With(clips::Swing(7, 3.4f))); break;
    case 6:
        AddFlag(house, {-88, 200});
        AddFlag(house, {88, 200});
        break;
    case 7: AddFlag(house, {-8, 226}); break;
    case 8:
        for (const float x : {-84.f, 84.f})
            add("Map_Flame", {x, 46}, clips::Pulse(0.08f, 0.5f).With(clips::Swing(5, 0.8f)).From(x / 7));
        break;
    case 9:
        // One layer below the house, so that the building hides part of the wheel.
        add("Map_Wheel", {74, 138}, clips::Spin(16)).layer = *house.layer - 1;
        AddFlag(house, {0, 222});
        break;
    default: add("Map_Swirl", {126, 66}, clips::Spin(5)); break;
    }
}

} // namespace

// Takes a number from 1 to RestaurantCount and doesn't check it: 1 gives the first entry, "Pumpkin
// Cafe". The reference stays valid for the whole run, as the table is constant.
const District& DistrictOf(int restaurant) {
    return Districts[restaurant - 1];
}

SceneObject& AddHouse(SceneObject& map, const HouseSpec& spec) {
    SceneObject& house = map.Add({.name = spec.name,
                                  .at = spec.at,
                                  .scale = spec.scale,
                                  .sprite = fmt::format("Map_House{}", spec.restaurant),
                                  .layer = DepthOf(spec.at),
                                  .loop = clips::Squash(0.02f, 1.2f).Every(5).From(spec.at.x / 100)});
    // An empty tapState leaves the house without a tap area and without a tap animation. With one,
    // the house gets both but no action: what a tap leads to is up to the caller.
    if (!spec.tapState.empty()) {
        // Kept clear of the neighbours on the slope, so that no tap is shared.
        house.tapArea = {{-109, -50}, {109, 220}};
        house.Animate({.states = {{spec.tapState, clips::Squash(0.2f, 0.5f)}}});
    }
    AddMovingParts(house, spec.restaurant);

    // Large enough that the names can be read on a small phone.
    SceneObject& board =
        house.Add({.at = {2, -36}, .scale = 1.25f, .sprite = "Map_NameBoard", .layer = mapLayers::Marks});
    board.Add({.name = "Number", .at = {-86, -1}, .text = std::to_string(spec.restaurant), .style = {.size = 26}});
    board.Add(
        {.name = "Name", .at = {18, 0}, .text = DistrictOf(spec.restaurant).name, .style = {.size = 21, .width = 160}});
    return house;
}

SceneObject& AddStartledBats(SceneObject& map) {
    // The bats appear around a point 110 above the object's position. That position is meant to be
    // a doorstep, so they come out of the building and not from the ground.
    return map.Add({.name = "BatPar", .layer = mapLayers::Air})
        .Emit({.sprite = "UI_Bat",
               .burst = 16,
               .life = 0.9f,
               .area = Box(110, 90, {0, 110}),
               .spread = 220,
               .speed = 380,
               .startScale = 0.4f,
               .endScale = 1.1f,
               .spin = 60});
}

} // namespace brimvalo
