#pragma once

#include "core/AdManager.h"
#include "core/GlobalManager.h"
#include "screens/FlyIn.h"

namespace brimvalo {

// The coins or diamonds that a screen owes once its ad has been watched.
class FreeReward {
public:
    // Also the number of the ad that pays it.
    enum Id { None, Coins, Diamonds };

    static constexpr int CoinAmount = 100, DiamondAmount = 2;

    static FlyIn FlyInOf(Id id) {
        return id == Coins ? FlyIn::Coins(CoinAmount) : FlyIn::Diamonds(DiamondAmount, DiamondAmount);
    }

    void Ask(Id id) {
        RewardID = id;
        AdManager::instance->ShowRewardAd(id);
    }

    // What has just been earned; ask every frame. A screen below the open shop must leave the answer to the shop.
    Id Take() { return std::exchange(GlobalManager::CHECKREWARD, false) ? std::exchange(RewardID, None) : None; }

private:
    Id RewardID = None;
};

} // namespace brimvalo
