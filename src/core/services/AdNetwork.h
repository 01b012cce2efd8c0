#pragma once

#include <functional>
#include <memory>
#include <string>

namespace brimvalo {

// An ad that is loaded once and shown once.
class RewardedAd {
public:
    // The reward and the closing may come in either order.
    struct Events {
        std::function<void()> loaded, opening, closed;
        std::function<void(const std::string& message)> failedToLoad, failedToShow;
        std::function<void(const std::string& type, int amount)> earnedReward;
    };

    virtual ~RewardedAd() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// What the game needs of whoever serves its ads. No answer comes within the call that asks for it.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialise(std::function<void()> done) = 0;
    virtual std::shared_ptr<RewardedAd> Load(const std::string& adUnit, RewardedAd::Events events) = 0;
};

} // namespace brimvalo
