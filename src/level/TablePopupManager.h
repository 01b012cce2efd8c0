#pragma once

#include "core/Popup.h"
#include "core/SettingToggles.h"
#include "level/TopPanelManager.h"

namespace brimvalo {

// Why a job is about to be lost.
enum class SecondChance { OutOfCustomers, CustomerLeft, FoodOvercooked, UsedDustbin, TimeOver };

// A kitchen's pop-ups and what their buttons do. One shows at a time, and the game is paused while it does. Every way
// out of a kitchen leads through here.
class TablePopupManager : public Script {
public:
    static constexpr int SecondChanceCoins = 500, SecondChanceDiamonds = 10;

    struct Wiring {
        Popup Target, Pause, Exit, CustLeft, Purchase, LFail, LComp;
        SettingToggles toggles;
        const TopPanelManager& panel;
    };

    // What follows a second chance.
    struct Answers {
        std::function<void()> bought, declined;
    };

    TablePopupManager(SceneObject& object, const Wiring& wiring) : Script(object), wiring(wiring) {}

    void OnStart() override { wiring.toggles.Connect(); }
    void OnFrame() override;

    // False once the job is won, failed or quit, and while a second chance awaits its answer.
    bool IsJobOpen() const { return standing == Standing::Open; }
    // True once the job is won, failed or quit.
    bool IsJobDecided() const { return standing == Standing::Decided; }

    void ShowTarget(const JobDesign& job);
    // Hides the pop-up and lets the game run.
    void Resume();
    void OfferSecondChance(SecondChance offer, Answers answers);
    // Each stores the outcome as it shows, so that closing the game at the pop-up loses nothing.
    void ShowLevelFailed(int coins);
    void ShowLevelComplete(int stars, int coins);

    void BackBtn();
    void PausePopContinueBtn() { Resume(); }
    void PausePopExitBtn();
    void ExitPopNoBtn() { Resume(); }
    void ExitPopYesBtn();

    void CustLeftCoinBtn();
    void CustLeftDiamondBtn();
    void CustLeftCloseBtn();
    void PurchasePopYesBtn();
    void PurchasePopNoBtn();

    void LFailNextBtn() { Leave(); }
    void LCompReward();
    void LCompNextBtn() { Leave(); }

private:
    enum class Standing { Open, Offered, Decided };

    struct Entry {
        const char *child, *state;
    };

    // Takes the place of any other, and plays the states with which its children come in.
    void Show(const Popup& popup, std::initializer_list<Entry> entries);
    void PauseBehind(const Popup& popup);
    void HideShown();
    void ShowSecondChance();
    // Buys the second chance, or leads to the shop if the wallet is short. True if it was bought.
    bool Pay(const char* wallet, int price, std::string_view currency, std::string_view sprite);
    void DoubleReward();
    // Goes back to the level map.
    void Leave();

    Wiring wiring;
    const Popup* shown = nullptr;
    Standing standing = Standing::Open;
    Answers answers;
    int coinsWon = 0;         // What an ad would double.
    bool CSTLEFTFLAG = false; // The shop was opened to afford a second chance.
};

} // namespace brimvalo
