/*
 * Writes the kitchen's counters and presents the job's target, both in the top panel and in the
 * target pop-up. SetTarget asks BanOf whether the job type forbids anything: if so it fills the
 * page of rules and hangs out the sign, otherwise the page for a plain count.
 */
#include "level/TopPanelManager.h"

#include "core/Keys.h"
#include "core/Progress.h"
#include "core/Wallet.h"

namespace brimvalo {
namespace {

// What a job forbids, in pictures and words.
struct Ban {
    const char *popupIcon, *panelIcon, *firstRule, *secondRule = nullptr;
};

std::optional<Ban> BanOf(TargetTypes type) {
    constexpr const char *Leave = "No Customer should leave", *Throw = "Don't throw any food in dustbin",
                         *Burn = "No food should get burnt";
    using enum TargetTypes;
    // Pairs are matched before the broader checks below; if one of those also accepts a pair,
    // asking it first would lose the second rule.
    if (type == AngryGarbage) return Ban{"UI_BTarget24", "UI_Sheet_99", Leave, Throw};
    if (type == AngryOvercook) return Ban{"UI_BTarget25", "UI_Sheet_113", Leave, Burn};
    if (type == GarbageOvercook) return Ban{"UI_BTarget26", "UI_Sheet_121", Throw, Burn};
    if (CheckAngry(type)) return Ban{"UI_Sheet_128", "UI_Sheet_98", Leave};
    if (CheckGarbage(type)) return Ban{"UI_Sheet_130", "UI_Sheet_120", Throw};
    if (CheckOvercook(type)) return Ban{"UI_Sheet_129", "UI_Sheet_112", Burn};
    // Nothing is forbidden, which sends SetTarget to the count page.
    return std::nullopt;
}

void ShowCountTarget(SceneObject& page, SceneObject& panelIcon, const JobDesign& job) {
    const auto describe = [&](const char* text, const char* popupSprite, const char* panelSprite) {
        page.Find("TargetT1Text").SetText(text);
        page.Find("TargetT1Icon2").SetSprite(popupSprite);
        panelIcon.SetSprite(panelSprite);
    };
    if (CheckServe(job.type))
        describe("Dishes you need to serve", "UI_Sheet_96", TopPanelManager::ServeSprite);
    else if (CheckLikes(job.type))
        describe("Likes you need to earn", "UI_Sheet_164", "UI_Sheet_164");
    else
        describe("Coins you need to earn", "UI_BTarget11", TopPanelManager::CoinSprite);
    page.Find("TargetT1Icon2/Text").SetText(job.target);
    page.SetActive(true);
}

void ShowBanTarget(SceneObject& page, const Ban& ban, int coins) {
    // A job with a ban has a number to reach as well, and here it is shown as coins.
    page.Find("TargetT2Icon1/Text").SetText(coins);
    page.Find("TargetT2Icon2").SetSprite(ban.popupIcon);
    page.Find("TargetT2Text2").SetText(ban.firstRule);
    // The third text is switched on only for a pair of bans.
    if (ban.secondRule) {
        page.Find("TargetT2Text3").SetActive(true);
        page.Find("TargetT2Text3").SetText(ban.secondRule);
    }
    page.SetActive(true);
}

} // namespace

TopPanelManager::TopPanelManager(SceneObject& object, const Wiring& wiring)
    : Script(object), SingleInstance(this), wiring(wiring) {
    ShowStocks();
}

void TopPanelManager::SetCustPanel(int arrived, int total) const {
    wiring.CustCountText.SetText(fmt::format("{}/{}", arrived, total));
}

void TopPanelManager::SetProgCount(int progress) const {
    const int target = CurrentJob().target;
    wiring.ProgCountText.SetText(fmt::format("{}/{}", progress, target));
    // Progress of 30 towards 40 fills 0.75 of the bar. Reaching or passing the target gives
    // exactly 1, and a target of 0 never gets as far as the division.
    wiring.LevelProgBar.fill = progress < target ? static_cast<float>(progress) / static_cast<float>(target) : 1;
    // Showing a count of zero plays no collecting animation.
    if (progress > 0) wiring.PanelIcon.Play("TP_Collect");
}

void TopPanelManager::ShowTime(int seconds) const {
    constexpr int HurryFrom = 10;
    object.Find("CustPanel").SetActive(false);
    object.Find("TimePanel").SetActive(true);
    SceneObject& count = object.Find("TimePanel/TimeCount");
    count.SetText(seconds);
    // Plays again at each call from 10 seconds down, 10 included.
    if (seconds <= HurryFrom) count.Play("TP_Hurry");
}

void TopPanelManager::SetClosed(bool closed) const {
    wiring.CloseTag.Play(closed ? "TP_Close" : "TP_CloseIdeal");
    // The ban sign is active only if SetTarget turned it on, so jobs without a ban skip it.
    if (wiring.Target.IsActive()) wiring.Target.Play(closed ? "TP_Target" : "TP_TargetIdeal");
}

void TopPanelManager::ShowStocks() const {
    object.Find("Extra1/E1Count/Text").SetText(Balance(keys::Booster(InstantServe)));
    object.Find("Extra2/E2Count/Text").SetText(Balance(keys::Booster(MagicServe)));
}

void TopPanelManager::SetTarget(const JobDesign& job, SceneObject& targetPanel) const {
    // Comes before the branch, because a job without a ban returns early and needs its badges too.
    ShowArmedBoosters();
    const std::optional<Ban> ban = BanOf(job.type);
    if (!ban) return ShowCountTarget(targetPanel.Find("TargetT1"), wiring.PanelIcon, job);
    ShowBanTarget(targetPanel.Find("TargetT2"), *ban, job.target);
    wiring.Target.SetActive(true);
    wiring.Target.SetSprite(ban->panelIcon);
}

void TopPanelManager::ShowArmedBoosters() const {
    int shown = 0;
    for (const Booster booster : {SuperCooker, DoubleEarning, InstantCooker}) {
        if (!IsArmed(booster)) continue;
        // Badges fill up from the first slot, whichever boosters are armed: with only SuperCooker
        // and InstantCooker they take Booster1 and Booster2. The sprite, by contrast, is named
        // after the booster's own value.
        SceneObject& badge = object.Find(fmt::format("Booster{}", ++shown));
        badge.SetActive(true);
        badge.SetSprite(fmt::format("PA_TP_Booster_{}", static_cast<int>(booster)));
    }
}

} // namespace brimvalo
