#pragma once

#include "core/services/AdNetwork.h"
#include "engine/Script.h"

namespace brimvalo {

// Our own ad network: every ad is the scene "HouseAd", which holds the game while it shows.
class HouseAds : public Script, public AdNetwork, public SingleInstance<HouseAds> {
public:
    explicit HouseAds(SceneObject& object) : Script(object), SingleInstance(this) {}

    void Initialise(std::function<void()> done) override;
    std::shared_ptr<RewardedAd> Load(const std::string& adUnit, RewardedAd::Events events) override;

    void OnSceneLoaded(const std::string& name) override;

    void Close(bool watchedToTheEnd);

private:
    struct Ad;

    std::shared_ptr<Ad> showing;
};

// Counts the ad down, and closes it with its reward at the end.
class HouseAdView : public Script {
public:
    struct Wiring {
        SceneObject &countdown, &bar;
    };

    HouseAdView(SceneObject& object, Wiring wiring) : Script(object), wiring(wiring) {}

    void OnStart() override { object.Start(CountDown()); }

private:
    Sequence CountDown();

    Wiring wiring;
};

} // namespace brimvalo
