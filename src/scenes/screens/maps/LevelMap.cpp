/*
 * Builds the map of one restaurant's levels. Dress paints the landscape in the restaurant's
 * colours, AddHouses sets up its own house on the left and the next one on the right, and the
 * trail, the job pop-ups and the header complete the screen. BuildSubLevelScreen hands these parts
 * to SubLevelScreen, which decides what to show. The landscape belongs to the scene's world and is
 * what the camera moves over, while the header and pop-ups are on the canvas.
 */
#include "scenes/screens/maps/LevelMap.h"

#include "core/GlobalManager.h"
#include "scenes/Scenes.h"
#include "scenes/frame/Overlays.h"
#include "scenes/screens/Header.h"
#include "scenes/screens/maps/Houses.h"
#include "scenes/screens/maps/Scenery.h"
#include "screens/maps/SubLevelScreen.h"

namespace brimvalo {
namespace {

// Centred on the origin, so it runs from -1040 to 1040 across and from -384 to 384 in height. The
// positions in Dress are written for these bounds.
constexpr Rect Land = Box(2080, 768);
// How far the art runs, and so the camera: past the land's left, where the widest windows look at first, and past its
// top and foot, which tall windows show.
constexpr Rect Drawn{{Land.min.x - 190, -410}, {Land.max.x, 410}};

void Dress(SceneObject& map, int restaurant) {
    const District& district = DistrictOf(restaurant);
    // The sky starts at y 20 and goes up to the land's top edge. The wings are worked out from the
    // two rectangles: 190 + 100 = 290 at the side, which is more than the camera can reveal, and
    // 410 - 384 = 26 at the top.
    AddNightSky(map, {.area = {{Land.min.x, 20}, Land.max},
                      .afterglow = district.afterglow,
                      .moon = {-150, 168},
                      .skyline = fmt::format("SL_Skyline{}", restaurant),
                      .wings = {Land.min.x - Drawn.min.x + 100, Drawn.max.y - Land.max.y}});
    map.Add({.sprite = "SL_Land", .tint = district.ground, .layer = mapLayers::Land});

    // The sprites' names contain the restaurant's number, so each restaurant needs a "Low" and a
    // "Tall" picture. Their places are the same on every map, and so are the common props that
    // follow.
    const std::string low = fmt::format("Low{}", restaurant), tall = fmt::format("Tall{}", restaurant);
    AddProps(map, {{tall, {-690, -50}},
                   {tall, {-270, -60}, 0.95f},
                   {tall, {165, -60}},
                   {tall, {850, -230}, 1.15f},
                   {low, {-950, -150}},
                   {low, {-510, -210}},
                   {low, {-40, -220}},
                   {low, {355, -270}, 0.9f},
                   {low, {550, -20}, 0.8f},
                   {low, {-500, 8}, 0.7f},
                   {low, {770, -270}}});
    AddProps(map, {{"Pine", {-1010, 10}, 0.9f},
                   {"Pine", {960, 20}},
                   {"Tree", {980, -170}},
                   {"Fence", {350, 14}, 0.8f},
                   {"Lamp", {-745, -150}, 0.8f},
                   {"Lamp", {730, -150}, 0.8f},
                   {"Rocks", {-450, -270}},
                   {"Rocks", {-130, 14}, 0.7f},
                   {"Bush", {-975, -285}, 1.1f},
                   {"Bush", {-80, -306}},
                   {"Bush", {950, -300}, 1.2f},
                   {"Rocks", {-780, -346}, 1.2f},
                   {"Bush", {-560, -366}, 1.3f},
                   {"Fence", {-280, -368}, 1.2f},
                   {"Rocks", {160, -350}, 1.3f},
                   {"Bush", {530, -368}, 1.3f},
                   {"Fence", {740, -370}, 1.2f}});
    // Reaches up to y 40 and so overlaps the lower edge of the sky by 20, which avoids a visible
    // seam.
    AddNightAir(map, {Land.min, {Land.max.x, 40}});
}

// Every restaurant's house on the same spot, hidden.
SubLevelScreen::Houses AddHouses(SceneObject& map, const char* name, Vec2 at, float scale, const char* tapState) {
    SubLevelScreen::Houses houses;
    // Array and object names count from 0 but restaurants from 1, so "OpenHouse_0" is the house of
    // restaurant 1. The array holds bare pointers, and the map owns the houses.
    for (int index = 0; index < RestaurantCount; ++index) {
        houses[index] = &AddHouse(map, {index + 1, fmt::format("{}_{}", name, index), at, scale, tapState});
        houses[index]->SetActive(false);
    }
    return houses;
}

} // namespace

void BuildSubLevelScreen(Scene& scene) {
    const int restaurant = GlobalManager::TABLENO;
    // Loads the shared sheets and just the one skyline that belongs to this restaurant, before
    // anything uses their sprites.
    for (const char* sheet : {"Scenery", "LevelMap", "Guide"})
        scene.Use(sheet);
    scene.Use(fmt::format("Skylines/Skyline_{}", restaurant));

    SceneObject& map = scene.world.Add({.name = "BG"});
    Dress(map, restaurant);
    // An empty tap state means that the restaurant's own house can't be tapped, unlike the next
    // one.
    const auto houses = AddHouses(map, "OpenHouse", {-870, -16}, 0.92f, "");
    const auto nextHouses = AddHouses(map, "OpenHouse2", {780, 10}, 0.84f, "SL_HouseTapEfct");
    // The last restaurant has no successor, so scenery fills the place around x 780 where the next
    // house would stand.
    if (restaurant == RestaurantCount)
        AddProps(map, {{"Tall10", {730, 10}, 1.2f}, {"Low10", {785, 4}, 1.3f}, {"Tall10", {850, 14}}});

    AddBackButton(scene.canvas, SubLevelScreen::BackCall);
    auto& camera = map.Attach<LevelScreenCamController>(Drawn);
    // The wallet is built first, because the energy display is added to what AddMapWallet returns.
    Energy& energy = AddEnergy(scene.canvas, AddMapWallet(scene.canvas));
    // The trail, the bats and the job pop-ups are created in the braces from left to right. The
    // pop-ups therefore join the canvas after the back button and the wallet.
    scene.world.Add({.name = "SubLevelScreen"})
        .Attach<SubLevelScreen>(SubLevelScreen::Wiring{AddLevelTrail(map), houses, nextHouses, AddStartledBats(map),
                                                       camera, energy, AddJobPopups(scene.canvas)});
    AddOverlays(scene);
}

} // namespace brimvalo
