#pragma once

#include "engine/Script.h"
#include "screens/FreeReward.h"

namespace brimvalo {

// The level map's coin and diamond counters, and the free rewards that fly into them over its own object.
class MapWallet : public Script {
public:
    using Script::Script;

    struct Wiring {
        SceneObject *CoinCountLab, *DiamCountLab;
        SceneObject *FreeCoin, *FreeDiamond;
    } wiring{};

    void OnStart() override { ShowBalances(); }
    void OnFrame() override;

    void ShowBalances() const;

    // The coin panel and the diamond panel both open the shop.
    static void PanCall();
    void CoinRewardCall() { Ask(FreeReward::Coins); }
    void DiamondRewardCall() { Ask(FreeReward::Diamonds); }

private:
    void Ask(FreeReward::Id id);

    FreeReward reward;
};

} // namespace brimvalo
