#include "scenes/Scenes.h"
#include "scenes/frame/Overlays.h"
#include "scenes/screens/Header.h"
#include "scenes/screens/maps/Houses.h"
#include "scenes/screens/maps/Scenery.h"
#include "screens/maps/CameraResolutionController.h"
#include "screens/maps/MainLevelScreen.h"
#include "tables/UpgradeManager.h"

namespace brimvalo {
namespace {

// The camera shrinks the background by about half, so the land on it is twice the size of its drawing.
constexpr float LandScale = 2;
constexpr Rect Land = Box(2480, 600);
// The land runs on past both ends, so that the widest windows' first views and drags stay on the map.
constexpr Rect Drawn{{Land.min.x - 160, Land.min.y}, {Land.max.x + 160, Land.max.y}};

// Placed so that each of the camera's glides ends with the furthest restaurant in view.
constexpr std::array<Vec2, RestaurantCount> Doorsteps{{
    {-1065, -160},
    {-880, 24},
    {-690, -198},
    {-591, 70},
    {-330, -176},
    {145, 30},
    {320, -206},
    {495, 24},
    {675, -188},
    {885, 14},
}};

void Dress(SceneObject& land) {
    // The moon rises over the hilltop castle, in the sky that no house hides at first view in any aspect class.
    AddNightSky(land, {.area = {{Land.min.x, 80}, Land.max},
                       .afterglow = Rgb(0xd8608f),
                       .moon = {-1047, 226},
                       .wings = {Drawn.max.x - Land.max.x + 100, 70}});
    land.Add({.name = "Castle", .at = {-1040, 158}, .flipped = true, .sprite = "Map_Castle", .layer = mapLayers::Sky});
    for (const char* part : {"ML_LandWest", "ML_LandEast", "ML_Land"})
        land.Add({.sprite = part, .layer = mapLayers::Land});
    land.Add({.at = {-96, -128}, .scale = 0.95f, .sprite = "ML_Bridge", .layer = mapLayers::Land});

    // Each district's own things.
    AddProps(land, {{"Tall1", {-1196, -150}, 0.75f}, {"Low1", {-945, -200}, 0.75f}, {"Low1", {-1170, -252}, 0.9f},
                    {"Tall2", {-1020, 22}, 0.65f},   {"Low2", {-750, 6}, 0.7f},     {"Tall3", {-822, -232}, 0.75f},
                    {"Low3", {-562, -236}, 0.75f},   {"Tall4", {-452, 72}, 0.75f},  {"Low4", {-716, 60}, 0.7f},
                    {"Tall5", {-204, -96}, 0.7f},    {"Low5", {-456, -214}, 0.8f},  {"Low5", {-236, -252}, 0.8f},
                    {"Tall6", {14, 24}, 0.75f},      {"Low6", {272, 22}, 0.7f},     {"Tall7", {150, -262}, 0.7f},
                    {"Low7", {70, -196}, 0.8f},      {"Tall8", {640, 30}, 0.8f},    {"Low8", {366, 8}, 0.7f},
                    {"Tall9", {842, -226}, 0.8f},    {"Low9", {590, -262}, 0.7f},   {"Tall10", {1030, 10}, 0.8f},
                    {"Tall10", {1140, -20}, 0.65f},  {"Low10", {762, 0}, 0.7f},     {"Low10", {1076, -48}, 0.8f}});
    // The wilds between them.
    AddProps(land, {{"Tree", {-1160, 50}, 0.85f},  {"Pine", {-1222, 20}, 0.8f},   {"Pine", {-1086, 80}, 0.6f},
                    {"Pine", {-700, 76}, 0.55f},   {"Pine", {-300, 70}, 0.7f},    {"Tree", {-236, 36}, 0.75f},
                    {"Pine", {-172, 60}, 0.55f},   {"Pine", {326, 80}, 0.55f},    {"Tree", {716, 78}, 0.6f},
                    {"Pine", {1206, 60}, 0.75f},   {"Tree", {1130, -256}, 0.8f},  {"Pine", {1206, -236}, 0.8f},
                    {"Pine", {1010, -284}, 0.7f},  {"Bush", {-960, -274}, 0.75f}, {"Bush", {-400, -282}, 0.7f},
                    {"Bush", {920, -266}, 0.7f},   {"Bush", {-16, -62}, 0.6f},    {"Rocks", {-166, -30}, 0.7f},
                    {"Rocks", {10, -258}, 0.9f},   {"Rocks", {1190, -92}, 0.8f},  {"Fence", {-1050, -268}, 0.7f},
                    {"Fence", {960, -130}, 0.65f}, {"Lamp", {-846, -118}, 0.65f}, {"Lamp", {-478, -134}, 0.65f},
                    {"Lamp", {60, -150}, 0.65f},   {"Lamp", {556, -96}, 0.6f}});
    AddNightAir(land, {Land.min, {Land.max.x, 80}});
    // Still, so that they leave the decor's random draws to those above.
    AddProps(land, {{"Bush", {-1330, -120}, 0.8f},
                    {"Rocks", {-1300, -236}, 0.8f},
                    {"Fence", {-1350, 40}, 0.7f},
                    {"Bush", {1330, 30}, 0.75f},
                    {"Rocks", {1290, -170}, 0.8f},
                    {"Fence", {1350, -250}, 0.7f}});
}

} // namespace

void BuildMainLevelScreen(Scene& scene) {
    scene.Use("Scenery");
    scene.Use("RestaurantMap");

    SceneObject& background = scene.world.Add({.name = "BG"});
    SceneObject& land = background.Add({.name = "Map", .scale = LandScale});
    Dress(land);
    SceneObject& houses = land.Add({.name = "OpenObj"});
    for (int restaurant = 1; restaurant <= RestaurantCount; ++restaurant)
        AddHouse(houses,
                 {restaurant, fmt::format("House_{}", restaurant), Doorsteps[restaurant - 1], 0.82f, "TapEffect"});

    scene.world.Add({.name = "MainLevelScreen"})
        .Attach<MainLevelScreen>(MainLevelScreen::Wiring{houses, AddStartledBats(land)});
    background.Attach<CameraResolutionController>(Rect{Drawn.min * LandScale, Drawn.max * LandScale});

    AddBackButton(scene.canvas, MainLevelScreen::BackCall);
    AddOverlays(scene);
}

} // namespace brimvalo
