/*
 * Builds a kitchen's pop-ups under one object and connects their buttons to TablePopupManager.
 * Most are cards put together from the same pieces: a titled card, a question with a picture and a
 * pair of buttons. All pop-ups are made first, then the manager is attached with references to
 * them, and last the buttons are looked up by name and bound. A button's name here must therefore
 * match the one in its binding.
 */
#include "scenes/level/Pieces.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"

namespace brimvalo {
namespace {

// One name yields the others: "Pause" makes the backdrop "PauseBG", the panel "PausePopS" and the
// card "PausePop".
CardPopup AddCard(SceneObject& parent, const std::string& name, const char* title, const char* titleName = "Title",
                  Vec2 size = {560, 370}) {
    return AddPopup(parent, {.name = name,
                             .backdrop = name + "BG",
                             .panel = name + "PopS",
                             .card = name + "Pop",
                             .size = size,
                             .title = title,
                             .titleName = titleName});
}

// The two buttons along the bottom of a card.
void AddChoice(SceneObject& card, ButtonSpec left, ButtonSpec right) {
    // Place and size are set here on copies, so whatever the caller puts in those two fields is
    // lost. The buttons are 212 wide with centres 240 apart, which leaves 28 between them.
    left.at = {-120, -108};
    right.at = {120, -108};
    left.size = right.size = {212, 68};
    AddButton(card, left);
    AddButton(card, right);
}

// A picture with a question beside it.
void AddQuestion(SceneObject& card, ObjectSpec picture, const char* textName, const char* text = "") {
    // Everything follows the card's width. At 560 the well is 476 wide, the picture stands at -154
    // and the text gets 300; at 680 these become 596, -214 and 420.
    card.Add({.at = {0, 28}, .sprite = "UI_Well", .size = {card.size.x - 84, 160}});
    picture.at = {126 - card.size.x / 2, 28};
    picture.fit = 116;
    picture.loop = clips::Swing(4, 2.2f);
    card.Add(picture);
    card.Add({.name = textName, .at = {68, 28}, .text = text, .style = BodyText(card.size.x - 260, 3, 30)});
}

// Returns the whole CardPopup, because the setting toggles are later added to its card.
CardPopup AddPause(SceneObject& parent) {
    const CardPopup popup = AddCard(parent, "Pause", "Paused");
    AddChoice(popup.card, {.name = "PExit", .face = "UI_BtnOrange", .text = "Exit"},
              {.name = "PContinue", .text = "Continue"});
    return popup;
}

Popup AddExit(SceneObject& parent) {
    const CardPopup popup = AddCard(parent, "Exit", "Give up?");
    AddQuestion(popup.card, {.sprite = "LF_BrokenLife"}, "ExitText", "Leave this job? It will cost you one life.");
    AddChoice(popup.card, {.name = "EYes", .face = "UI_BtnRed", .text = "Yes"}, {.name = "ENo", .text = "No"});
    return popup;
}

// The title, the question and the picture's sprite start empty. The prices on the buttons come
// from the manager's own constants, so the labels change with them.
Popup AddSecondChance(SceneObject& parent) {
    const CardPopup popup = AddCard(parent, "CustLeft", "", "CLTitle", {680, 370});
    AddQuestion(popup.card, {.name = "CLIcon"}, "CLText");
    AddChoice(popup.card,
              {.name = "CLCoinBtn", .icon = "UI_Coin", .text = std::to_string(TablePopupManager::SecondChanceCoins)},
              {.name = "CLDiamondBtn",
               .icon = "UI_Diamond",
               .text = std::to_string(TablePopupManager::SecondChanceDiamonds)});
    AddCloseButton(popup.card, "CLCloseS", popup.Corner(), {});
    return popup;
}

Popup AddPurchase(SceneObject& parent) {
    const CardPopup popup = AddCard(parent, "Purchase", "Oh no!");
    AddQuestion(popup.card, {.name = "PurchaseImg"}, "PurchaseText");
    AddChoice(popup.card, {.name = "NoBtn", .face = "UI_BtnRed", .text = "No"}, {.name = "YesBtn", .text = "Yes"});
    return popup;
}

Popup AddLevelFailed(SceneObject& parent) {
    const CardPopup popup = AddCard(parent, "LFail", "Level Failed", "Title", {560, 390});
    SceneObject& card = popup.card;
    card.Add({.at = {-140, 14}, .scale = 1.15f, .sprite = "LF_Pumpkin", .loop = clips::Squash(0.06f, 1).Every(2)});
    card.Add({.name = "LFLevelNo", .at = {104, 84}, .text = "", .style = BodyText(240, 1, 38)});
    SceneObject& rewards = card.Add({.name = "Rewards", .at = {104, -4}, .sprite = "UI_Well", .size = {236, 96}});
    // Animate gives back the object it was called on, so the coin becomes a child of the well and
    // moves with it.
    rewards.Animate(EntryStates()).Add({.at = {-68, 0}, .sprite = "UI_Coin", .fit = 62});
    rewards.Add({.name = "LFCoinsText", .at = {34, 0}, .text = "", .style = {.size = 50, .width = 130}});
    AddButton(card, {.name = "LFNext", .at = {0, -120}, .size = {212, 68}, .text = "Next"});
    return popup;
}

} // namespace

TablePopupManager& AddKitchenPopups(SceneObject& canvas, const TopPanelManager& panel) {
    SceneObject& root = canvas.Add({.name = "TablePopupManager"});
    // Built ahead of the others because its card is needed for the toggles below. The braces of
    // the wiring evaluate the rest from left to right, so the pop-ups are added to the root in the
    // order written.
    const CardPopup pause = AddPause(root);
    auto& popups = root.Attach<TablePopupManager>(TablePopupManager::Wiring{
        AddTargetPopup(root), pause, AddExit(root), AddSecondChance(root), AddPurchase(root), AddLevelFailed(root),
        AddLevelComplete(root), AddSettingToggles(pause.card, {0, 24}), panel});

    // The button must already exist under the root, so this runs after the wiring. The click keeps
    // a reference to the manager itself, which has to live as long as the button can be pressed,
    // and a copy of the handler.
    const auto bind = [&](const char* button, void (TablePopupManager::*handler)()) {
        root.Find(button).Get<Button>()->onClick = [&popups, handler] { (popups.*handler)(); };
    };
    bind("PContinue", &TablePopupManager::PausePopContinueBtn);
    bind("PExit", &TablePopupManager::PausePopExitBtn);
    bind("ENo", &TablePopupManager::ExitPopNoBtn);
    bind("EYes", &TablePopupManager::ExitPopYesBtn);
    bind("CLCoinBtn", &TablePopupManager::CustLeftCoinBtn);
    bind("CLDiamondBtn", &TablePopupManager::CustLeftDiamondBtn);
    bind("CLCloseS", &TablePopupManager::CustLeftCloseBtn);
    bind("YesBtn", &TablePopupManager::PurchasePopYesBtn);
    bind("NoBtn", &TablePopupManager::PurchasePopNoBtn);
    bind("LFNext", &TablePopupManager::LFailNextBtn);
    // These last two buttons are made by AddLevelComplete.
    bind("LCDoubleReward", &TablePopupManager::LCompReward);
    bind("LCNext", &TablePopupManager::LCompNextBtn);
    return popups;
}

} // namespace brimvalo
