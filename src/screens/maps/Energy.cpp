/*
 * Keeps the lives panel current and sells missing lives for diamonds. OnFrame refills first and
 * then redraws the count, countdown and price, while EnergyPanCall opens the pop-up and
 * PurchaseEnergy completes the sale. Prices and offers derive from MissingLives, read anew each
 * time because lives may return while the pop-up is open.
 */
#include "screens/maps/Energy.h"

#include "core/Lives.h"
#include "core/PopupManager.h"
#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"

namespace brimvalo {
namespace {

int MissingLives() {
    return Lives::Most - Lives::Count();
}

} // namespace

void Energy::OnFrame() {
    Lives::Refill();
    const bool refilling = MissingLives() > 0;
    wiring.LifeCount.SetText(fmt::format("{}/{}", Lives::Count(), Lives::Most));
    wiring.PlusIcon.SetActive(refilling);
    wiring.LifeTimerPan.SetActive(refilling);
    // The price falls as lives come back.
    if (IsShown()) wiring.EnrgyPopCanvas.Find("EDoubleBtn/EButton1/Text").SetText(MissingLives() * DiamondsPerLife);
    if (!refilling) return;

    // The countdown is set only while lives are missing; 125 seconds read "+1 In 02:05".
    const int seconds = Lives::SecondsToNext();
    wiring.LifeTimer.SetText(fmt::format("+1 In {:02}:{:02}", seconds / 60, seconds % 60));
}

void Energy::EnergyPanCall() const {
    if (IsLeavingScene()) return;
    PlayTapSound();
    if (MissingLives() == 0) return ShowPopup("Energy Full", "Your energy is full!");

    const Popup& popup = wiring.EnrgyPopCanvas;
    popup.Open("UI_PopupOpen");
    popup.Find("EnergyCloseS").Play("UI_PClose1In");
    // With one life missing both offers would be the same, so just one button is shown.
    popup.Find("ESingleBtn").SetActive(MissingLives() == 1);
    popup.Find("EDoubleBtn").SetActive(MissingLives() > 1);
}

void Energy::PurchaseEnergy(Offer offer) const {
    const Popup& popup = wiring.EnrgyPopCanvas;
    if (popup.IsClosing()) return;
    PlayTapSound();

    // None at all if the last one has come back while the pop-up was open.
    const int lives = offer == OneLife ? std::min(1, MissingLives()) : MissingLives();
    // With three lives missing a refill costs 15 and a single life 5; with none missing the price
    // is 0.
    const int price = lives * DiamondsPerLife;
    if (!Spend(keys::Diamonds, price)) {
        popup.Hide();
        return OpenShop();
    }
    Lives::Add(lives);
    wiring.wallet.ShowBalances();
    // After a single life the pop-up stays open for another purchase, unless the lives are now
    // full.
    if (MissingLives() == 0) HideEnrgyPop();
}

} // namespace brimvalo
