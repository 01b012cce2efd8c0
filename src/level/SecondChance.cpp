// The pop-ups of a job that is about to be lost: the offer, the way to the shop, and the failure.

#include "core/GlobalManager.h"
#include "core/Keys.h"
#include "core/Lives.h"
#include "core/Progress.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"
#include "level/TablePopupManager.h"

namespace brimvalo {
namespace {

// A row that leaves out its text asks the default question, as the three broken rules do.
struct Wording {
    const char *title, *icon, *text = "Do you want a second chance to continue?";
};

// In the order of `SecondChance`.
constexpr Wording Wordings[] = {
    {"Out of customers", "UI_Sheet_35", "Do you want add 2 more customers to continue?"},
    {"Customer Left", "UI_Sheet_98"},
    {"Food Overcooked", "UI_Sheet_112"},
    {"Used Dustbin", "UI_Sheet_120"},
    {"Time Over", "UI_Sheet_165", "Do you want add 30 more seconds to continue?"},
};

} // namespace

void TablePopupManager::OfferSecondChance(SecondChance offer, Answers whenAnswered) {
    standing = Standing::Offered;
    // Kept until the player decides, as a try to pay without the means can lead back to this same
    // offer.
    answers = std::move(whenAnswered);
    const Wording& wording = Wordings[static_cast<int>(offer)];
    wiring.CustLeft.Find("CLTitle").SetText(wording.title);
    wiring.CustLeft.Find("CLText").SetText(wording.text);
    wiring.CustLeft.Find("CLIcon").SetSprite(wording.icon);
    ShowSecondChance();
}

// Shows the offer with the wording already set, so PurchasePopNoBtn can bring it back without
// touching the answers.
void TablePopupManager::ShowSecondChance() {
    Show(wiring.CustLeft,
         {{"CLCloseS", "UI_PClose2In"}, {"CLCoinBtn", "UI_PBtnS2In"}, {"CLDiamondBtn", "UI_PBtnS2In"}});
}

void TablePopupManager::CustLeftCoinBtn() {
    Pay(keys::Coins, SecondChanceCoins, "coins", "UI_ShopCoins1");
}

void TablePopupManager::CustLeftDiamondBtn() {
    // Only diamonds really spent count towards the achievement.
    if (Pay(keys::Diamonds, SecondChanceDiamonds, "diamonds", "UI_ShopDiamond1"))
        CountForAchievements({10}, SecondChanceDiamonds);
}

// Tries to pay for the offer and tells whether it did. Without the money it shows the purchase
// pop-up and changes neither standing nor answers, so the offer still stands.
bool TablePopupManager::Pay(const char* wallet, int price, std::string_view currency, std::string_view sprite) {
    if (!Spend(wallet, price)) {
        PlayTapSound();
        wiring.Purchase.Find("PurchaseImg").SetSprite(sprite);
        wiring.Purchase.Find("PurchaseText")
            .SetText(fmt::format("You don't have enough {}, want to buy more?", currency));
        Show(wiring.Purchase, {{"YesBtn", "UI_PBtnS2In"}, {"NoBtn", "UI_PBtnS2In"}});
        return false;
    }
    // Must come before the callback: going on can make a new offer, whose standing would be
    // overwritten if this were set afterwards.
    standing = Standing::Open;
    Resume();
    // Taken out first, since going on may lead straight to the next offer.
    std::exchange(answers, {}).bought();
    return true;
}

void TablePopupManager::PurchasePopYesBtn() {
    PlayTapSound();
    CSTLEFTFLAG = true;
    HideShown();
    OpenShop();
}

void TablePopupManager::PurchasePopNoBtn() {
    PlayTapSound();
    ShowSecondChance();
}

void TablePopupManager::CustLeftCloseBtn() {
    PlayTapSound();
    // In OrderManager this answer leads to ShowLevelFailed with half the coins earned, 22 of 45.
    answers.declined();
}

void TablePopupManager::ShowLevelFailed(int coins) {
    // From here on OrderManager's Judge returns at once, so a clock still running cannot win the
    // job or make another offer.
    standing = Standing::Decided;
    Credit(keys::Coins, coins);
    Lives::Spend();
    Show(wiring.LFail, {{"Rewards", "SettingTgl5"}, {"LFNext", "UI_PBtnS2In"}});
    PlayEffect("Sounds/GameOver");
    wiring.LFail.Find("Rewards/LFCoinsText").SetText(coins);
    wiring.LFail.Find("LFLevelNo").SetText(fmt::format("Level {}", CurrentGlobalLevel()));
}

} // namespace brimvalo
