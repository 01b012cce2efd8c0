#pragma once

#include "screens/maps/Energy.h"
#include "screens/maps/JobPopup.h"
#include "screens/maps/LevelTrail.h"

// The parts that the level map's scene is put together from.
namespace brimvalo {

// The fifteen pumpkins and the lights between them.
LevelTrail AddLevelTrail(SceneObject& map);

// The coin and diamond counters with the two free rewards.
MapWallet& AddMapWallet(SceneObject& canvas);

// The lives panel and the energy pop-up.
Energy& AddEnergy(SceneObject& canvas, const MapWallet& wallet);

// The job pop-up and the three that can take its place.
JobPopup& AddJobPopups(SceneObject& canvas);

// What lies on the job pop-up's card.
void FillJobCard(SceneObject& card, JobPopup& job);

} // namespace brimvalo
