/*
 * Creates the managers for sound, ads, leaderboard and save troubles, each on an object of its
 * own.
 */
#include "core/AdManager.h"
#include "core/LeaderboardManager.h"
#include "core/SaveTroubles.h"
#include "core/SoundManager.h"
#include "core/services/HouseAds.h"
#include "core/services/LocalSocial.h"
#include "engine/Scene.h"
#include "scenes/Scenes.h"

namespace brimvalo {

void BuildServices(Scene& scene) {
    scene.Use("UI_Sheet");
    scene.world.Add({.name = "SoundManager"}).Attach<SoundManager>();
    SceneObject& ads = scene.world.Add({.name = "AdManager"});
    // The inner Attach runs first, so the manager is built on a service that already exists on the
    // same object.
    ads.Attach<AdManager>(ads.Attach<HouseAds>());
    SceneObject& social = scene.world.Add({.name = "LeaderboardManager"});
    social.Attach<LeaderboardManager>(social.Attach<LocalSocial>());
    scene.world.Add({.name = "SaveTroubles"}).Attach<SaveTroubles>();
}

} // namespace brimvalo
