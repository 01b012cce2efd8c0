/*
 * Keeps the two counters in step with the wallet and pays out earned free rewards, but not while
 * the shop is open.
 */
#include "screens/maps/MapWallet.h"

#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"

namespace brimvalo {

void MapWallet::OnFrame() {
    // The exchange clears the flag, so one return from the shop refreshes the counters once.
    if (std::exchange(GlobalManager::SHOPRETURN, false)) ShowBalances();
    if (GlobalManager::SHOPENABLE) return;

    // Reached only with the shop shut, so until then a reward isn't taken.
    const FreeReward::Id earned = reward.Take();
    if (earned == FreeReward::Coins) FreeReward::FlyInOf(earned).Grant(object, *wiring.FreeCoin, *wiring.CoinCountLab);
    if (earned == FreeReward::Diamonds)
        FreeReward::FlyInOf(earned).Grant(object, *wiring.FreeDiamond, *wiring.DiamCountLab);
}

void MapWallet::ShowBalances() const {
    wiring.CoinCountLab->SetText(Balance(keys::Coins));
    wiring.DiamCountLab->SetText(Balance(keys::Diamonds));
}

void MapWallet::PanCall() {
    if (IsLeavingScene()) return;
    PlayTapSound();
    OpenShop();
}

void MapWallet::Ask(FreeReward::Id id) {
    if (IsLeavingScene()) return;
    PlayTapSound();
    reward.Ask(id);
}

} // namespace brimvalo
