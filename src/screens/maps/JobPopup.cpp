/*
 * Leads the player from the job pop-up into the kitchen, by way of booster toggles, help, shop and
 * upgrade advice. SetTargetPop opens the card and disarms the boosters, BoosterCall arms them
 * through stored flags, and PlayCall either starts the job or first shows the upgrade pop-up.
 * StartJob then takes the armed boosters from the stock and changes the scene. Most handlers first
 * ask IsSettled, so that late taps do nothing once the pop-up is closing or the scene is being
 * left.
 */
#include "screens/maps/JobPopup.h"

#include "core/GlobalManager.h"
#include "core/Progress.h"
#include "core/SceneFadeTransition.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"
#include "screens/Boosters.h"
#include "screens/maps/JobCard.h"

namespace brimvalo {
namespace {

constexpr int SuperCookerAchievement = 13; // Those of the other two follow it.

// The first jobs of the game are left in peace.
bool OffersUpgrades() {
    // Only the first job of levels 1 to 3 at the first table counts as a beginner's job; the
    // second job of level 1 may already offer upgrades.
    const bool beginner = GlobalManager::TABLENO == 1 && GlobalManager::LEVELNO <= 3 && GlobalManager::SUBLVLNO == 1;
    return !beginner && Settings().GetInt(keys::KitchenMax(GlobalManager::TABLENO)) != 1;
}

bool IsTimeToUpgrade() {
    return Settings().GetInt(keys::TimeToUpgrade) > 0;
}

// The armed flags stay as they are, for the kitchen to read.
void StartJob() {
    for (const Booster booster : {SuperCooker, DoubleEarning, InstantCooker}) {
        if (!IsArmed(booster)) continue;
        CountForAchievements({SuperCookerAchievement + booster - SuperCooker});
        // BoosterCall arms a booster only when some are in stock, so there is one to take away
        // here.
        Credit(keys::Booster(booster), -1);
    }
    // Starting a job uses up the advice, so the next one is not held up by the same reminder.
    Settings().SetInt(keys::TimeToUpgrade, 0);
    ReplaceScene(fmt::format("Table{}", GlobalManager::TABLENO));
}

} // namespace

bool JobPopup::IsShown() const {
    return wiring.TargetPopCanvas.IsShown() || wiring.BoosterHelp.IsShown() || wiring.PurchPopCanvas.IsShown() ||
           wiring.TTUPop.IsShown();
}

bool JobPopup::IsSettled() const {
    return wiring.TargetPopCanvas.IsClosing() || IsLeavingScene();
}

void JobPopup::SetTargetPop() {
    const Popup& popup = wiring.TargetPopCanvas;
    hints.Hide();
    popup.Open("UI_PopupOpen");
    popup.Find("TargetCloseS").Play("UI_PClose3In");
    popup.Find("Target").Play("SettingTgl4");
    popup.Find("Boosters").Play("SettingTgl5");

    const bool offer = OffersUpgrades();
    // This has to precede ShowJob and PlayCall, which read the value; without an offer neither may
    // urge an upgrade.
    if (!offer) Settings().SetInt(keys::TimeToUpgrade, 0);
    popup.Find("UpgradeBtns").SetActive(offer);
    popup.Find("NoUpgradeBtns").SetActive(!offer);
    for (const auto& button : popup.Find(offer ? "UpgradeBtns" : "NoUpgradeBtns").Children())
        button->Play("UI_PBtnS2In");

    ShowJob(*popup.root, IsTimeToUpgrade());
    // The flags outlive a job because StartJob leaves them set, so each opening clears them and
    // the player chooses afresh.
    for (int booster = 1; booster <= Boosters; ++booster)
        Arm(booster, false);
}

void JobPopup::HideTargetPop() {
    if (IsSettled()) return;
    hints.Hide();
    wiring.TargetPopCanvas.Dismiss();
}

void JobPopup::ShowHintPop(JobHints::Hint hint) {
    if (!IsSettled()) hints.ShowHintPop(hint);
}

// Stores the flag and shows it: the checkmark takes the place of the stock number while the
// booster is armed.
void JobPopup::Arm(int booster, bool armed) const {
    Settings().SetInt(keys::ActiveBooster(booster), armed);
    SceneObject& toggle = wiring.TargetPopCanvas.Find(fmt::format("Booster{}", booster));
    toggle.Find("Checkmark").SetActive(armed);
    SceneObject& stock = toggle.Find(fmt::format("Background/BText{}", booster));
    stock.SetActive(!armed);
    stock.SetText(Balance(keys::Booster(booster)));
}

void JobPopup::BoosterCall(int booster) {
    if (IsSettled()) return;
    PlayTapSound();
    // A booster in stock is toggled on the spot; an empty stock leads on to the purchase question.
    if (Balance(keys::Booster(booster)) > 0) return Arm(booster, !IsArmed(static_cast<Booster>(booster)));

    wiring.TargetPopCanvas.Hide();
    wiring.PurchPopCanvas.Open("UI_PopupOpen");
    wiring.PurchPopCanvas.Find("PurchaseImg").SetSprite(BoosterPicture(booster));
}

void JobPopup::PurchCallYes() const {
    if (wiring.PurchPopCanvas.IsClosing()) return;
    PlayTapSound();
    wiring.PurchPopCanvas.Hide();
    OpenShop();
}

void JobPopup::ShowBHPop() const {
    if (IsSettled()) return;
    PlayTapSound();
    wiring.TargetPopCanvas.Hide();
    wiring.BoosterHelp.Open();
}

void JobPopup::HideBHPop() {
    PlayTapSound();
    wiring.BoosterHelp.Hide();
    // Returning from the help opens the card anew, which also disarms boosters chosen before.
    SetTargetPop();
}

void JobPopup::PlayCall() const {
    if (IsSettled()) return;
    PlayTapSound();
    if (!IsTimeToUpgrade()) return StartJob();
    wiring.TargetPopCanvas.Hide();
    wiring.TTUPop.Open();
}

void JobPopup::TTUPopClose() const {
    if (IsSettled()) return;
    PlayTapSound();
    // Declining the upgrade still starts the job, straight through StartJob, since PlayCall would
    // show this pop-up again.
    StartJob();
}

void JobPopup::UpgradeCall() const {
    if (IsSettled()) return;
    PlayTapSound();
    ReplaceScene("UpgradeScreen");
}

} // namespace brimvalo
