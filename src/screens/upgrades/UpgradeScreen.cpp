/*
 * Runs the sale of upgrades through three pop-ups: one for a single step, one for all that are
 * left, and one that offers more coins. SetUpgradePop keeps the chosen item in CrntItem, on which
 * ShowValues and PurchaseCall then work. Both purchases end in Conclude, which refreshes the shelf
 * or brings up the coin offer.
 */
#include "screens/upgrades/UpgradeScreen.h"

#include "core/GlobalManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"
#include "engine/SceneManager.h"

namespace brimvalo {

void UpgradeScreen::OnStart() {
    Time().timeScale = 1;
    OnFrame();
}

void UpgradeScreen::OnFrame() {
    // Set anew in each frame, so a balance changed elsewhere shows up without a signal to this
    // screen.
    wiring.CoinPanLab.SetText(Balance(keys::Coins));
}

void UpgradeScreen::SetUpgradePop(int item) {
    const std::string_view name = upgrades.Item(item).name;
    // A maxed item must stop here, because NextPrice and ShowValues both look one level further.
    if (upgrades.IsMaxed(item)) return ShowPopup("Maxed", fmt::format("You have upgraded {} to maximum level.", name));

    CrntItem = item;
    const Popup& popup = wiring.UGPopCanvas;
    PlayTapSound();
    popup.Open("UI_PopupOpen");
    popup.Find("UpgradeCloseS").Play("UI_PClose1In");
    popup.Find("Button").Play("UI_PBtnS3In");
    popup.Find("UGTitle").SetText(name);
    popup.Find("UGPopPriceLab").SetText(upgrades.NextPrice(item));
    ShowValues();
}

void UpgradeScreen::ShowValues() const {
    const UpgradeItem item = upgrades.Item(CrntItem);
    const int level = upgrades.Level(CrntItem);
    for (int kind = 1; kind <= 3; ++kind) {
        SceneObject& values = wiring.UGPopCanvas.Find(fmt::format("UGPopPanel_{}", kind));
        // The card's tag picks the panel: with "UpgradeType_2", only UGPopPanel_2 is active.
        values.SetActive(wiring.shelf.UGItem(CrntItem).tag == fmt::format("UpgradeType_{}", kind));
        if (!values.IsActive()) continue;

        values.Find("Panel").Play("SettingTgl4");
        values.Find("ItemIcon").SetSprite(upgrades.IconOf(CrntItem));
        // Now against next: an item at level 1 shows amounts[1] and amounts[2].
        values.Find("Text_1").SetText(item.amounts[level]);
        values.Find("Text_2").SetText(item.amounts[level + 1]);
        if (item.type != UpgradeTypes::QuantityTime) continue;
        values.Find("Text_3").SetText(item.seconds[level]);
        values.Find("Text_4").SetText(item.seconds[level + 1]);
    }
}

void UpgradeScreen::PurchaseCall() const {
    // A second tap while the pop-up closes would buy another step.
    if (wiring.UGPopCanvas.IsClosing()) return;
    Conclude(wiring.UGPopCanvas, upgrades.BuyStep(CrntItem), [this] { wiring.shelf.ShowUpgradeEffect(CrntItem); });
}

void UpgradeScreen::ShowUpAll() const {
    if (upgrades.TotalPrice() == 0) return ShowPopup("Maxed", "You have upgraded all item to maximum level.");
    PlayTapSound();
    wiring.UpAllCanvas.Open("UI_PopupOpen");
    wiring.UpAllCanvas.Find("ESingleBtn/EButton1/Text").SetText(upgrades.TotalPrice());
}

void UpgradeScreen::PuchAllCall() const {
    if (wiring.UpAllCanvas.IsClosing()) return;
    Conclude(wiring.UpAllCanvas, upgrades.BuyAll(), [this] {
        for (int item = 1; item <= upgrades.ItemCount(); ++item)
            wiring.shelf.Sparkle(item);
    });
}

void UpgradeScreen::Conclude(const Popup& popup, bool bought, std::function<void()> cheer) const {
    PlayTapSound();
    if (!bought) {
        popup.Hide();
        return wiring.BuyPopCanvas.Open("UI_PopupOpen");
    }
    // The purchase is stored by now, so the shelf can show the new levels at once, while the cheer
    // is left to the closing pop-up.
    wiring.shelf.ShowLevels();
    popup.Close({.then = [cheer = std::move(cheer)] {
        PlayEffect("Sounds/UG_UpgradeSFX");
        cheer();
    }});
}

void UpgradeScreen::ShowShop() const {
    if (wiring.BuyPopCanvas.IsClosing()) return;
    wiring.BuyPopCanvas.Hide();
    OpenShop();
}

void UpgradeScreen::OpenShop() {
    PlayTapSound();
    // Without the namespace, the method would call itself without end.
    brimvalo::OpenShop();
}

void UpgradeScreen::BackCall() {
    PlayTapSound();
    Scenes().Load("SubLevelScreen");
}

} // namespace brimvalo
