#pragma once

#include "core/Popup.h"
#include "engine/Controls.h"
#include "screens/BoosterCard.h"
#include "screens/FreeReward.h"

namespace brimvalo {

// The shop, laid over whichever scene opened it. It runs in real time, since that scene may be paused.
class ShopScreen : public Script {
public:
    struct Wiring {
        SceneObject& ShopCanvas;
        ScrollView& scrollView;
        SceneObject &FreeCoin, &FreeDiamond;
        SceneObject &CoinText, &DiamondText;
        std::array<SceneObject*, BoosterCard::Count> BoostersCntText;
        Popup AskPop, PurchasePop, InfoPop;
    };

    ShopScreen(SceneObject& object, Wiring wiring);
    ~ShopScreen() override;

    void OnStart() override;
    void OnFrame() override;

    // A card's buy button asks first; `AskPopPurchase` is the yes.
    void MakePurchase(int productId);
    void AskPopPurchase();
    void AskPopClose();

    // The two answers to "not enough diamonds".
    void PurchaseProceed();
    void PurchaseClose() const;

    void InfoPopup(int id) const;
    void InfoClose() const;

    void ShowReward(FreeReward::Id rewardID);
    void CloseTrigger();

private:
    void PurchaseBoosters(BoosterCard card);
    void NotEnoughDiamonds();
    void ShowStocks() const;
    // The diamond label swells, and shows the new balance as it shrinks again.
    Sequence UpdateText() const;
    Sequence ClosePopup() const;

    Wiring wiring;
    std::optional<BoosterCard> askedCard;
    FreeReward freeReward;
    RunningSequence flyIn; // The cards take no taps while it runs.
};

} // namespace brimvalo
