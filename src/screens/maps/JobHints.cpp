/*
 * Chooses the hint text for one part of the job's target and shows it in a bubble. ShowHintPop
 * remembers which hint is up, so that the same request again closes it, while another one replaces
 * text and position and replays the opening.
 */
#include "screens/maps/JobHints.h"

#include "core/Progress.h"

namespace brimvalo {
namespace {

std::string BansOf(TargetTypes type) {
    std::string lines;
    // The line break goes before each line but the first, so two bans give two lines with no empty
    // one at the end.
    const auto add = [&lines](const char* line) { lines += (lines.empty() ? "" : "\n") + std::string(line); };
    if (CheckAngry(type)) add("No customer should leave unserved.");
    if (CheckGarbage(type)) add("No food should be thrown away.");
    if (CheckOvercook(type)) add("No food should be overcooked.");
    return lines;
}

std::string TextOf(JobHints::Hint hint, TargetTypes type) {
    if (hint == JobHints::Bans) return BansOf(type);
    if (hint == JobHints::CustomersOrTime)
        return CheckTime(type) ? "Complete the target in given time." : "Customers will arrive in the level.";
    // Goal and GoalBesideBans both arrive here and share their texts, which depend on what the job
    // counts.
    if (CheckServe(type)) return "Items you need to serve to complete the level.";
    if (CheckLikes(type)) return "Likes you need to earn to complete the level.";
    return "Coins you need to earn to complete the level.";
}

} // namespace

void JobHints::ShowHintPop(Hint hint) {
    if (hint == shown) return Hide();
    shown = hint;
    HintPop.SetActive(true);
    HintPop.Play("LS_HintPop_Open");
    HintPop.position = {hint == Bans ? 340.f : -340.f, 30};
    HintPop.Find("HintText").SetText(TextOf(hint, CurrentJob().type));
}

void JobHints::Hide() {
    // Forgetting the hint matters: otherwise the next request for it would hide the bubble instead
    // of opening it.
    shown = None;
    HintPop.SetActive(false);
}

} // namespace brimvalo
