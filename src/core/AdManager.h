#pragma once

#include "core/services/AdNetwork.h"
#include "engine/Script.h"

#include <array>

namespace brimvalo {

// Keeps two rewarded ads loaded. It grants nothing: an earned reward sets `CHECKREWARD` for whoever asked.
class AdManager : public Script, public SingleInstance<AdManager> {
public:
    AdManager(SceneObject& object, AdNetwork& network) : Script(object), SingleInstance(this), network(network) {}

    void OnStart() override;

    // Ad 1 pays coins and ad 2 diamonds. One that isn't loaded gets the player a message.
    void ShowRewardAd(int number);

private:
    Sequence RequestReward(int number, float delay);
    RewardedAd::Events EventsOf(int number);

    AdNetwork& network;
    std::array<std::shared_ptr<RewardedAd>, 2> rewardedAds;
};

} // namespace brimvalo
