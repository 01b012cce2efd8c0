/*
 * Keeps each rewarded ad in a cycle: once the network is initialised an ad is requested, and its
 * closing or its failure to load starts the next request. Ads are numbered from 1, and their
 * places in the arrays are one lower.
 */
#include "core/AdManager.h"

#include "core/GlobalManager.h"
#include "core/PopupManager.h"
#include "engine/Host.h"

namespace brimvalo {
namespace {

constexpr const char* AdUnits[]{"free-coins", "free-diamonds"};
// The pause after a failed load, so that a lost connection doesn't lead to one request right after
// another.
constexpr float RetrySeconds = 15;

} // namespace

void AdManager::OnStart() {
    network.Initialise([this] {
        for (const int number : {1, 2})
            object.Start(RequestReward(number, 0));
    });
}

void AdManager::ShowRewardAd(int number) {
    const auto& ad = rewardedAds[number - 1];
    // Empty until the first request for this ad has been made.
    if (!ad) return;
    if (ad->IsLoaded())
        ad->Show();
    else
        ShowPopup("No Video", "Reward not available, Please try again later!");
}

Sequence AdManager::RequestReward(int number, float delay) {
    co_await Wait(delay);
    rewardedAds[number - 1] = network.Load(AdUnits[number - 1], EventsOf(number));
}

RewardedAd::Events AdManager::EventsOf(int number) {
    // Captured by value below, because the events fire long after this function has returned.
    const auto note = [number](const std::string& news) { Log(fmt::format("Ad {} {}", number, news)); };
    return {
        .loaded = [note] { note("is loaded"); },
        .opening = [note] { note("opens"); },
        .closed = [this, number] { object.Start(RequestReward(number, 0)); },
        .failedToLoad =
            [this, number, note](const std::string& message) {
                note("failed to load: " + message);
                object.Start(RequestReward(number, RetrySeconds));
            },
        .failedToShow = [note](const std::string& message) { note("failed to show: " + message); },
        .earnedReward =
            [note](const std::string& type, int amount) {
                note(fmt::format("earned {} {}", amount, type));
                // Only raises the flag. The next ad is requested when this one closes, whether or
                // not it paid out.
                GlobalManager::CHECKREWARD = true;
            },
    };
}

} // namespace brimvalo
