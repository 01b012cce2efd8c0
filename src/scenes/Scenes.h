/*
 * Declares the functions that fill a Scene which the caller passes in; a forward declaration is
 * enough for that, so the engine's header isn't needed here.
 */
#pragma once

// What builds each scene.
namespace brimvalo {

class Scene;

// What lives for the whole run.
void BuildServices(Scene& scene);
void BuildHouseAd(Scene& scene);
// Reads the best score from LocalSocial while it builds, so BuildServices must have run by then.
void BuildLeaderboard(Scene& scene);

void BuildEntryScene(Scene& scene);
void BuildMainScreen(Scene& scene);
void BuildShopScreen(Scene& scene);
void BuildDailyReward(Scene& scene);
void BuildAchievements(Scene& scene);
void BuildMainLevelScreen(Scene& scene);
void BuildSubLevelScreen(Scene& scene);
void BuildUpgradeScreen(Scene& scene);

void BuildTutorial(Scene& scene);
void BuildTable1(Scene& scene);
void BuildTable2(Scene& scene);
void BuildTable3(Scene& scene);
void BuildTable4(Scene& scene);
void BuildTable5(Scene& scene);
void BuildTable6(Scene& scene);
void BuildTable7(Scene& scene);
void BuildTable8(Scene& scene);
void BuildTable9(Scene& scene);
void BuildTable10(Scene& scene);

} // namespace brimvalo
