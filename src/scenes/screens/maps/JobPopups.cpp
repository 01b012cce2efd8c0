/*
 * Builds the dialogs around starting a job: the job card with its chefs and hint bubble, the help
 * on boosters, the offer to buy boosters and the advice to upgrade. AddJobPopups first creates the
 * frames, then attaches a JobPopup that refers to them, and only then fills in the contents, whose
 * buttons call that JobPopup. The one JobPopup serves the four dialogs and is returned for the
 * level map to use.
 */
#include "scenes/screens/ShopOffer.h"
#include "scenes/screens/maps/LevelMap.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Chef.h"
#include "screens/Boosters.h"

namespace brimvalo {
namespace {

// The chef twice over, facing the card: as usual, and in goggles with a sign that urges an upgrade.
void AddChefs(SceneObject& panel) {
    // Holds the position and scale for both chefs, which stand on the same spot so that one can
    // replace the other. The sign and the goggles hang on the second chef's hand and head and
    // follow their movements.
    SceneObject& place = panel.Add({.name = "SkeletonH1", .at = {-334, -176}, .scale = 0.8f});
    AddChef(place.Add({.name = "SkeletonH21", .flipped = true}));
    const Chef urging = AddChef(place.Add({.name = "SkeletonH22", .flipped = true}), 7);
    urging.hand.Add({.sprite = "SL_UpgradeSign"});
    urging.head.Add({.sprite = "SL_Goggles"});
}

SceneObject& AddHintBubble(SceneObject& parent) {
    // Starts hidden and without words. One bubble serves all the hints, so its text and place have
    // to be set for each before it is shown.
    SceneObject& bubble = parent.Add({.name = "HintPop", .sprite = "SL_Hint", .size = {236, 132}, .active = false});
    bubble.Add({.name = "HintText", .text = "", .style = BodyText(200, 4, 24)});
    return bubble.Animate({.states = {{"LS_HintPop_Open", clips::PopIn(0.25f)}}});
}

void FillBoosterHelp(const CardPopup& help, JobPopup& job) {
    for (int booster = 1; booster <= JobPopup::Boosters; ++booster) {
        // Names and effects come from WordsOfBooster, so the help doesn't keep wording of its own.
        const auto [name, effect] = WordsOfBooster(booster);
        // Rows are 108 high and 118 apart, which leaves 10 between them. Booster 1 is at y 108, 2
        // at -10 and 3 at -128.
        const float y = 108 - 118 * static_cast<float>(booster - 1);
        SceneObject& row = help.card.Add({.at = {0, y}, .sprite = "UI_Well", .size = {480, 108}});
        row.Add({.at = {-180, 2}, .scale = 1.35f, .sprite = fmt::format("UI_Booster{}", booster)});
        row.Add({.name = "Name", .at = {50, 20}, .text = name, .style = {.size = 32, .color = colors::Gold}});
        row.Add({.name = "Effect", .at = {50, -20}, .text = effect, .style = BodyText(350, 1, 24)});
    }
    AddCloseButton(help.card, "HideBHPop", help.Corner(), [&job] { job.HideBHPop(); });
}

// Takes the JobPopup as const, so the handlers here can call only its const methods.
void FillSuggestion(const CardPopup& suggestion, const JobPopup& job) {
    SceneObject& card = suggestion.card;
    card.Add({.at = {0, 72}, .sprite = "UI_Well", .size = {500, 156}});
    card.Add({.at = {0, 72}, .scale = 1.12f, .sprite = "SL_BetterPot", .loop = clips::Pulse(0.02f, 1.6f)});
    card.Add({.name = "TTUText",
              .at = {0, -52},
              .text = "That was a tough job! A better kitchen cooks faster and earns more.",
              .style = BodyText(500, 2)});
    // Turning the advice down and closing this dialog are the same call, so the card gets no close
    // button in its corner here.
    const auto playAnyway = [&job] { job.TTUPopClose(); };
    // Leads to the same UpgradeCall as the Upgrade button on the job card.
    AddButton(card, {.name = "UpgradeCall",
                     .at = {-114, -140},
                     .face = "UI_BtnOrange",
                     .size = {208, 68},
                     .text = "Upgrade",
                     .onClick = [&job] { job.UpgradeCall(); }});
    AddButton(
        card,
        {.name = "TTUPopClose", .at = {114, -140}, .size = {208, 68}, .text = "Play anyway", .onClick = playAnyway});
}

} // namespace

// The order matters: JobPopup needs the frames for its wiring, and the buttons need the JobPopup
// for their handlers. Filling a card any earlier would leave its handlers nothing to refer to.
JobPopup& AddJobPopups(SceneObject& canvas) {
    // The title is empty but has a name, "TargetTitle", as it differs from job to job. The other
    // three dialogs have fixed titles.
    const CardPopup target = AddPopup(canvas, {.name = "TargetPopCanvas",
                                               .backdrop = "TargetPopBG",
                                               .panel = "TargetPopS",
                                               .card = "TargetPop",
                                               .size = {476, 496},
                                               .title = "",
                                               .titleName = "TargetTitle"});
    const CardPopup help = AddPopup(canvas, {.name = "BoosterHelp",
                                             .backdrop = "BH_BG",
                                             .panel = "BHPopS",
                                             .card = "BHPop",
                                             .size = {552, 440},
                                             .title = "Boosters"});
    const CardPopup prompt = AddShopOffer(canvas, {.name = "PurchPopCanvas",
                                                   .title = "No Boosters",
                                                   .text = "You don't have enough boosters, want to buy more?",
                                                   .picture = "UI_ShopBooster1"});
    const CardPopup suggestion = AddPopup(canvas, {.name = "TTUPop",
                                                   .backdrop = "MsgBG",
                                                   .panel = "MsgPopS",
                                                   .card = "TTUCard",
                                                   .size = {610, 424},
                                                   .title = "Time to Upgrade!"});

    // The chefs go on the panel and not on the card, as they stand beside it: their x of -334 is
    // well outside the card's half width of 238.
    AddChefs(*target.panel);
    // The JobPopup lives on the root of the job dialog, so the handlers in all four dialogs depend
    // on that object staying alive. The hint bubble is added to the root as well, not to the card,
    // so it isn't tied to the card's own layout.
    auto& job =
        target.root->Attach<JobPopup>(JobPopup::Wiring{target, help, prompt, suggestion, AddHintBubble(*target.root)});

    FillJobCard(target.card, job);
    AddCloseButton(target.card, "TargetCloseS", target.Corner(), [&job] { job.HideTargetPop(); });
    FillBoosterHelp(help, job);
    FillSuggestion(suggestion, job);
    // The offer's two answers are added here and not by AddShopOffer, because they need the
    // JobPopup.
    AddAnswers(prompt, {.name = "PurchCallYes", .onClick = [&job] { job.PurchCallYes(); }},
               {.name = "HidePurchPop", .onClick = [&job] { job.HidePurchPop(); }});
    return job;
}

} // namespace brimvalo
