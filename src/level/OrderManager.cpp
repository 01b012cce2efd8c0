/*
 * Runs a real job on top of the customer flow, from the target pop-up to its win or loss.
 * StartTable shows the target and BeginPlay lets customers in; the clock and the last departure
 * both end in Judge, which wins or makes an offer, while broken rules make an offer at once. A
 * bought offer comes back through GoOn. The pop-up manager holds whether the job is open, offered
 * or decided, and the checks on it keep the endings from clashing.
 */
#include "level/OrderManager.h"

#include "core/CommonClass.h"
#include "core/GlobalManager.h"
#include "core/Keys.h"
#include "engine/Input.h"
#include "engine/StoredSettings.h"

namespace brimvalo {
namespace {

constexpr int BoughtCustomers = 2, BoughtSeconds = 30;

CustomerFlow::Rules RulesOfCurrentJob() {
    constexpr int Witch = 1;
    CustomerFlow::Rules rules{.orders = OrderPlan::OfCurrentJob(), .unblinkingCharacter = Witch};
    const bool learning = GlobalManager::TABLENO == 1 && GlobalManager::LEVELNO <= 3 && GlobalManager::SUBLVLNO <= 2;
    // Without a wait time no countdown starts, so nobody loses patience in restaurant 1, levels 1
    // to 3, jobs 1 and 2.
    if (!learning) rules.CustWaitTime = 35;
    return rules;
}

// 0 to 2: how pleased someone is who has that much patience left.
int Delight(float patience) {
    return patience >= 0.75f ? 2 : patience >= 0.5f ? 1 : 0;
}

int PatienceBonus(int level, float patience) {
    constexpr int Coins[3][3] = {{0, 1, 2}, {0, 2, 3}, {0, 5, 7}};
    // Level 7 at patience 0.6 reads row 1, column 1: 2 coins.
    return Coins[level <= 5 ? 0 : level <= 10 ? 1 : 2][Delight(patience)];
}

} // namespace

OrderManager::OrderManager(SceneObject& object, Wiring wiring, TablePopupManager& popups)
    : CustomerFlow(object, std::move(wiring), RulesOfCurrentJob()), popups(popups) {}

void OrderManager::StartTable(float popupSeconds, std::function<void()> whenPlaying) {
    onPlay = std::move(whenPlaying);
    if (CheckTime(job.type)) UpdateTimerCount(job.seconds);
    popups.ShowTarget(job);
    targetPopup = object.Start(CommonClass::ChangeTagRealTime(popupSeconds, [this] { BeginPlay(); }));
}

void OrderManager::OnFrame() {
    if (!targetPopup.IsRunning() || !Input().Pressed()) return;
    // Without the stop, the pop-up's own end would begin play a second time.
    targetPopup.Stop();
    BeginPlay();
}

void OrderManager::BeginPlay() {
    popups.Resume();
    onPlay();
    object.Start(SetCutomer());
}

void OrderManager::UpdateTimerCount(int seconds) {
    timer.Stop();
    timer = object.Start(Timer(seconds));
}

Sequence OrderManager::Timer(int seconds) {
    Panel().ShowTime(seconds);
    while (seconds > 0) {
        co_await Wait(1);
        Panel().ShowTime(--seconds);
    }
    Judge(SecondChance::TimeOver);
}

void OrderManager::OnCustomerServed(float patience) {
    CountForAchievements({1, 7, 47});
    TotalProg += patience;
    takings.CoinsEarned += PatienceBonus(GlobalManager::LEVELNO, patience);
}

void OrderManager::Report(Mishap mishap) {
    switch (mishap) {
    case Mishap::CustomerLeft:
        CountForAchievements({4, 44});
        if (CheckAngry(job.type)) ShowSecondChancePop(SecondChance::CustomerLeft);
        break;
    case Mishap::Overcooked:
        if (CheckOvercook(job.type)) ShowSecondChancePop(SecondChance::FoodOvercooked);
        break;
    case Mishap::Discarded:
        if (CheckGarbage(job.type)) ShowSecondChancePop(SecondChance::UsedDustbin);
        break;
    }
}

void OrderManager::OnLastCustomerLeaving() {
    Judge(SecondChance::OutOfCustomers);
}

void OrderManager::Judge(SecondChance offer) {
    // The end of the customers or of the clock weighs the target alone. An offer for a rule broken in the same frame
    // gives way, so that one pop-up and at most one payment settle the job.
    if (popups.IsJobDecided()) return;
    takings.Settle();
    if (takings.Progress() < job.target) return Offer(offer);
    // An offer made earlier in this frame was never seen, so it suggests no upgrade.
    if (!popups.IsJobOpen()) Settings().SetInt(keys::TimeToUpgrade, upgradeFlagBeforeOffer);
    SetLevelComp();
}

void OrderManager::ShowSecondChancePop(SecondChance offer) {
    if (popups.IsJobOpen()) Offer(offer);
}

void OrderManager::Offer(SecondChance offer) {
    takings.Settle();
    // Saved only while the job is open: a second offer in the same frame would otherwise save the
    // 1 that the first has just stored.
    if (popups.IsJobOpen()) upgradeFlagBeforeOffer = Settings().GetInt(keys::TimeToUpgrade);
    Settings().SetInt(keys::TimeToUpgrade, 1);
    popups.OfferSecondChance(offer, {.bought = [this, offer] { GoOn(offer); },
                                     .declined = [this] { popups.ShowLevelFailed(takings.CoinsEarned / 2); }});
}

void OrderManager::GoOn(SecondChance bought) {
    // More customers leave the clock as it is. Any other offer in a timed job sets it to 30
    // seconds, even if more was left.
    if (bought == SecondChance::OutOfCustomers) return ChangeTotalCust();
    if (CheckTime(job.type)) UpdateTimerCount(BoughtSeconds);
}

void OrderManager::ChangeTotalCust() {
    // The total must rise first, since SetNewCutomer turns customers away once it is reached.
    ChangeCustCount(BoughtCustomers);
    object.Start(SetCutomer());
}

void OrderManager::SetLevelComp() {
    const int level = CurrentGlobalLevel(), wonBefore = WonJobs(level);
    CountForAchievements({9, 48}, takings.CoinsEarned);
    if (wonBefore == 0) CountForAchievements({8, 46, 49});
    Settings().SetInt(keys::StarCount(level), std::min(wonBefore + 1, JobsPerLevel));
    Settings().SetInt(keys::LevelLock(level + 1), 1);

    // Customers who left unserved count as 0 in the mean. A sum of 6 over 10 customers is 0.6, so
    // Delight gives 1 and the player gets 2 stars.
    const int stars = 1 + Delight(TotalProg / static_cast<float>(CustomerTotal()));
    popups.ShowLevelComplete(stars, takings.CoinsEarned);
}

} // namespace brimvalo
