/*
 * Runs the shop that lies over another scene: free rewards, booster purchases and their pop-ups. A
 * purchase goes from MakePurchase to the question pop-up, which remembers the card in askedCard,
 * and AskPopPurchase then pays, credits the boosters and refreshes the labels. If the diamonds do
 * not suffice, a second pop-up can scroll the list to the diamonds. SHOPENABLE is set for as long
 * as the shop lives, so that the scene below leaves taps and earned rewards alone.
 */
#include "screens/ShopScreen.h"

#include "core/Progress.h"
#include "core/SoundManager.h"
#include "core/Wallet.h"
#include "engine/SceneManager.h"
#include "screens/Glide.h"

namespace brimvalo {
namespace {

constexpr int SpendingAchievement = 10;
constexpr float CloseSeconds = 0.5f;

} // namespace

ShopScreen::ShopScreen(SceneObject& object, Wiring wiring) : Script(object), wiring(wiring) {
    GlobalManager::SHOPENABLE = true;
}

// Also when the scene below is replaced and takes the shop with it, or the next scene would ignore every tap.
ShopScreen::~ShopScreen() {
    GlobalManager::SHOPENABLE = false;
}

void ShopScreen::OnStart() {
    wiring.CoinText.SetText(Balance(keys::Coins));
    wiring.DiamondText.SetText(Balance(keys::Diamonds));
    ShowStocks();
    wiring.FreeCoin.Play("UI_PBtnS2In");
    wiring.FreeDiamond.Play("UI_PBtnS2In");
}

void ShopScreen::OnFrame() {
    // Take hands out a reward once, so it has to be used in this same frame.
    const FreeReward::Id earned = freeReward.Take();
    if (earned == FreeReward::None) return;
    const bool coins = earned == FreeReward::Coins;
    const RunningSequence started = FreeReward::FlyInOf(earned).Grant(
        object, coins ? wiring.FreeCoin : wiring.FreeDiamond, coins ? wiring.CoinText : wiring.DiamondText);
    // A handle that still runs is kept, since MakePurchase consults it to refuse taps during the
    // flight.
    if (!flyIn.IsRunning()) flyIn = started;
}

void ShopScreen::ShowStocks() const {
    for (int index = 0; index < BoosterCard::Count; ++index)
        wiring.BoostersCntText[index]->SetText(
            fmt::format("You have: {}", Balance(keys::Booster(BoosterCard{index}.Booster()))));
}

void ShopScreen::MakePurchase(int productId) {
    if (flyIn.IsRunning()) return;
    PlayTapSound();
    // Product ids run on from FirstProductId, so the difference is the card's index, starting at
    // 0.
    PurchaseBoosters({productId - BoosterCard::FirstProductId});
}

void ShopScreen::PurchaseBoosters(BoosterCard card) {
    askedCard = card;
    const Popup& popup = wiring.AskPop;
    PlayTapSound();
    popup.Open();
    popup.Find("AskText").SetText(card.Title());
    popup.Find("AskTextNo").SetText(card.PackText());
    popup.Find("AskImage").SetSprite(card.Picture());
    popup.Find("AskBtn/Text").SetText(card.Price());
    popup.Find("AskBtn").Play("UI_PBtnS2In");
}

void ShopScreen::AskPopPurchase() {
    PlayTapSound();
    // AskPopClose empties askedCard at once, while the pop-up still takes half a second to close.
    // A second tap in that time therefore ends here and does not buy again.
    if (!askedCard) return;
    const int price = askedCard->Price();
    // Payment comes first: a refused Spend leaves the booster stock and the achievement untouched.
    if (!Spend(keys::Diamonds, price)) return NotEnoughDiamonds();
    Credit(keys::Booster(askedCard->Booster()), askedCard->Pack());
    // The achievement is given the price in diamonds, not a count of one purchase.
    CountForAchievements({SpendingAchievement}, price);
    ShowStocks();
    object.Start(UpdateText());
    // Closing comes last because it empties askedCard, which the credit above still needs.
    AskPopClose();
}

// The text changes after 0.335 seconds, halfway through the 0.67 seconds that the label spends in
// its update animation.
Sequence ShopScreen::UpdateText() const {
    constexpr float HalfBump = 0.335f;
    wiring.DiamondText.Play("TP_TextUpdate");
    co_await WaitRealTime(HalfBump);
    wiring.DiamondText.SetText(Balance(keys::Diamonds));
    co_await WaitRealTime(HalfBump);
    wiring.DiamondText.Play("TP_Text");
}

void ShopScreen::AskPopClose() {
    askedCard.reset();
    wiring.AskPop.Dismiss(CloseSeconds);
}

void ShopScreen::NotEnoughDiamonds() {
    AskPopClose();
    wiring.PurchasePop.Open();
    wiring.PurchasePop.Find("PurchaseCloseS").Play("UI_PClose2In");
    wiring.PurchasePop.Find("YesBtn").Play("UI_PBtnS2In");
}

void ShopScreen::PurchaseProceed() {
    PurchaseClose();
    // The position is a share of the scroll range, chosen by screen shape: at 0.29 a range of 2000
    // gives an offset of 580.
    const float diamondPos = GlobalManager::ByAspect(0.29f, 0.26f, 0.25f);
    GlideTo(wiring.scrollView, diamondPos * wiring.scrollView.Range(), 0.3f);
}

void ShopScreen::PurchaseClose() const {
    wiring.PurchasePop.Dismiss(CloseSeconds);
}

void ShopScreen::InfoPopup(int id) const {
    const BoosterCard card{id};
    const Popup& popup = wiring.InfoPop;
    PlayTapSound();
    popup.Open("UI_PopupOpen");
    popup.Find("InfoTitle").SetText(card.Title());
    popup.Find("InfoText").SetText(card.Description());
    popup.Find("InfoImage").SetSprite(card.Picture());
}

void ShopScreen::InfoClose() const {
    wiring.InfoPop.Dismiss(CloseSeconds);
}

void ShopScreen::ShowReward(FreeReward::Id rewardID) {
    PlayTapSound();
    freeReward.Ask(rewardID);
}

void ShopScreen::CloseTrigger() {
    PlayTapSound();
    object.Start(ClosePopup());
}

Sequence ShopScreen::ClosePopup() const {
    co_await WaitRealTime(0.1f);
    wiring.ShopCanvas.SetActive(false);
    // Both flags are set before unloading, so the scene below can react and take input again
    // without waiting for the destructor.
    GlobalManager::SHOPRETURN = true;
    GlobalManager::SHOPENABLE = false;
    Scenes().Unload(object.scene.name);
}

} // namespace brimvalo
