/*
 * Serves ads as a modal scene inside the game. Load returns an ad at once and answers later; Show
 * puts it up; the countdown then ends in Close, which gives the reward before it reports the
 * closing. `showing` holds the one ad on screen and keeps it alive until then.
 */
#include "core/services/HouseAds.h"

#include "core/CommonClass.h"
#include "engine/Host.h"
#include "engine/SceneManager.h"

namespace brimvalo {
namespace {

constexpr const char* AdScene = "HouseAd";
constexpr int AdFrames = 5 * FramesPerSecond;

} // namespace

struct HouseAds::Ad : RewardedAd, std::enable_shared_from_this<Ad> {
    Events events;
    bool loaded = false;

    bool IsLoaded() const override { return loaded; }

    void Show() override {
        if (instance->showing) return events.failedToShow("another ad is showing");
        loaded = false;
        instance->showing = shared_from_this();
        Scenes().LoadModal(AdScene);
        events.opening();
    }
};

void HouseAds::Initialise(std::function<void()> done) {
    // Even a delay of 0 moves the answer out of this call, as AdNetwork promises.
    object.Start(CommonClass::ChangeTagRealTime(0, std::move(done)));
}

std::shared_ptr<RewardedAd> HouseAds::Load(const std::string& adUnit, RewardedAd::Events events) {
    const auto ad = std::make_shared<Ad>();
    ad->events = std::move(events);
    // Capturing the ad keeps it alive until its answer, even if the caller has let go of it.
    object.Start(CommonClass::ChangeTagRealTime(0, [ad, adUnit] {
        ad->loaded = Platform().system.ServesAds();
        if (ad->loaded)
            ad->events.loaded();
        else
            ad->events.failedToLoad("no ad for " + adUnit);
    }));
    return ad;
}

// A scene that was already on its way sweeps the ad aside. Left as showing, it would block every later one.
void HouseAds::OnSceneLoaded(const std::string& /*name*/) {
    if (showing) Close(false);
}

void HouseAds::Close(bool watchedToTheEnd) {
    // Emptied before the events run, so that a handler can show the next ad without being refused.
    const std::shared_ptr<Ad> ad = std::exchange(showing, {});
    Scenes().Unload(AdScene);
    if (!ad) return;
    if (watchedToTheEnd) ad->events.earnedReward("reward", 1);
    ad->events.closed();
}

Sequence HouseAdView::CountDown() {
    for (int left = AdFrames; left > 0; --left) {
        // Rounds up: the text starts at 5 and still reads 1 on the last frame.
        wiring.countdown.SetText(fmt::format("Reward in {}", (left + FramesPerSecond - 1) / FramesPerSecond));
        wiring.bar.fill = 1 - static_cast<float>(left) / AdFrames;
        co_await NextFrame();
    }
    HouseAds::instance->Close(true);
}

} // namespace brimvalo
