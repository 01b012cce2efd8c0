/*
 * Fills in the job card from the current level's won jobs and the design of the current job.
 * ShowJob sets the title and the two alternative figures, then passes each part of the pop-up to a
 * helper for stars, target or booster marks. The helpers switch both halves of every alternative
 * on or off, so a card filled earlier leaves no wrong half showing.
 */
#include "screens/maps/JobCard.h"

#include "core/Progress.h"

namespace brimvalo {
namespace {

void ShowWonJobs(SceneObject& starBar, int won) {
    for (int job = 1; job <= JobsPerLevel; ++job) {
        SceneObject& star = starBar.Find(fmt::format("StarB_{}/StarF", job));
        // With one job won, star 1 is complete, star 2 is active and later stars are hidden.
        star.SetActive(job <= won + 1);
        star.Play(job <= won ? "TPC_StarFComp" : job == won + 1 ? "TPC_StarFActive" : "TPC_StarFIdle");
        // Bars lie between stars, so there is one fewer, and the last star has none to look up.
        if (job < JobsPerLevel) starBar.Find(fmt::format("BarB_{}/Image", job)).SetActive(job <= won);
    }
}

// The picture of what the job forbids; null if it forbids nothing.
const char* BanSprite(TargetTypes type) {
    // One picture has room, so the first match wins: angry customers, then garbage, then
    // overcooking.
    if (CheckAngry(type)) return "UI_BTarget21";
    if (CheckGarbage(type)) return "UI_BTarget22";
    return CheckOvercook(type) ? "UI_BTarget23" : nullptr;
}

void ShowTarget(SceneObject& target, const JobDesign& job) {
    const bool timed = CheckTime(job.type);
    target.Find("TargetIcon_1").SetActive(!timed);
    target.Find("TargetIcon_2").SetActive(timed);
    // A timed job shows its seconds in the second icon's text, any other job its customer total in
    // the first.
    target.Find(timed ? "TargetIcon_2/Text" : "TargetIcon_1/Text").SetText(timed ? job.seconds : job.CustomerTotal());

    const char* ban = BanSprite(job.type);
    target.Find("TargetType1").SetActive(!ban);
    target.Find("TargetType2").SetActive(ban);
    SceneObject& goal = target.Find(ban ? "TargetType2/Target1" : "TargetType1/Target1");
    goal.Find("Text").SetText(job.target);
    // A job with a ban ends here: its goal keeps its sprite and scale, and only the ban picture is
    // set.
    if (ban) return target.Find("Target2").SetSprite(ban);

    const bool likes = CheckLikes(job.type);
    goal.SetSprite(likes ? "UI_Sheet_167" : CheckServe(job.type) ? "UI_BTarget12" : "UI_BTarget11");
    goal.scale = Vec2{1, 1} * (likes ? 1.3f : 1.f);
}

void Recommend(SceneObject& boosters, TargetTypes type, bool struggling) {
    const auto mark = [&](Booster booster, bool helps) {
        boosters.Find(fmt::format("Booster{}/Rcmd", static_cast<int>(booster))).SetActive(helps);
    };
    // A job that asks for neither dishes served nor likes is counted in coins.
    const bool countsCoins = !CheckServe(type) && !CheckLikes(type);
    mark(SuperCooker, type == TargetTypes::Overcook || type == TargetTypes::TimeOverCook);
    // More earnings help just in coin jobs, and there only if time is short or the player is
    // struggling. A timed coin job gets this mark even when the player is not struggling.
    mark(DoubleEarning, countsCoins && (struggling || CheckTime(type)));
    mark(InstantCooker, !countsCoins || CheckAngry(type));
}

} // namespace

void ShowJob(SceneObject& popup, bool struggling) {
    const int won = WonJobs(CurrentGlobalLevel());
    popup.Find("TargetTitle").SetText(fmt::format("Level {}  - {}", CurrentGlobalLevel(), won + 1));
    popup.Find("SkeletonH21").SetActive(!struggling);
    popup.Find("SkeletonH22").SetActive(struggling);
    ShowWonJobs(popup.Find("StarBar"), won);
    ShowTarget(popup.Find("Target"), CurrentJob());
    Recommend(popup.Find("Boosters"), CurrentJob().type, struggling);
}

} // namespace brimvalo
