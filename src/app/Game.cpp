/*
 * Puts the game's content into the engine: a table from scene names to the functions that build
 * them, and a constructor that prepares the shared state, builds the lasting services and asks for
 * the entry scene.
 */
#include "app/Game.h"

#include "core/GlobalManager.h"
#include "core/Keys.h"
#include "scenes/Scenes.h"

namespace brimvalo {
namespace {

// Scenes are loaded by these exact names. The table scenes' names are also put together from
// "Table" and the restaurant's number.
SceneList AllScenes() {
    return {
        {"EntryScene", BuildEntryScene},
        {"HouseAd", BuildHouseAd},
        {"Leaderboard", BuildLeaderboard},

        {"MainScreen", BuildMainScreen},
        {"ShopScreen", BuildShopScreen},
        {"DailyReward", BuildDailyReward},
        {"Achievements", BuildAchievements},

        {"MainLevelScreen", BuildMainLevelScreen},
        {"SubLevelScreen", BuildSubLevelScreen},
        {"UpgradeScreen", BuildUpgradeScreen},

        {"Tutorial", BuildTutorial},

        {"Table1", BuildTable1},
        {"Table2", BuildTable2},
        {"Table3", BuildTable3},
        {"Table4", BuildTable4},
        {"Table5", BuildTable5},
        {"Table6", BuildTable6},
        {"Table7", BuildTable7},
        {"Table8", BuildTable8},
        {"Table9", BuildTable9},
        {"Table10", BuildTable10},
    };
}

} // namespace

Game::Game(const Device& device, Vec2 screenSize, std::uint64_t seed)
    : Engine(device, screenSize, seed, AllScenes(), keys::KindOf) {
    // Needs the engine's settings and screen, and so runs after the base is built. It comes before
    // the services and scenes, which can then count on the stored defaults.
    GlobalManager::SetUp();
    BuildServices(scenes.Lasting());
    scenes.Load("EntryScene");
}

} // namespace brimvalo
