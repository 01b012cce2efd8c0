#include "scenes/screens/ShopOffer.h"
#include "scenes/screens/maps/LevelMap.h"
#include "scenes/widgets/Buttons.h"

namespace brimvalo {
namespace {

// The skeleton chef, facing the card. To urge an upgrade he puts on his goggles and holds up a sign.
void AddChef(SceneObject& parent, const char* name, bool urging) {
    SceneObject& chef = parent.Add({.name = name, .flipped = true, .loop = clips::Bob({0, 2}, 1.8f)});
    chef.Add({.at = {-30, -16}, .sprite = "Tut_LadleArm", .loop = clips::Swing(4, 1.8f)});
    SceneObject& arm = chef.Add({.name = "Arm", .at = {30, -16}, .loop = clips::Swing(urging ? 7 : 14, 0.9f)});
    if (urging) arm.Add({.sprite = "SL_UpgradeSign"});
    arm.Add({.sprite = "Tut_WavingArm"});
    chef.Add({.sprite = "Tut_Body"});
    SceneObject& head = chef.Add({.name = "Head", .loop = clips::Swing(3, 3.6f)});
    head.Add({.sprite = "Tut_Jaw", .loop = clips::Bob({0, 1.5f}, 0.9f)});
    head.Add({.sprite = "Tut_Skull"});
    if (urging) head.Add({.sprite = "SL_Goggles"});
}

SceneObject& AddHintBubble(SceneObject& parent) {
    SceneObject& bubble = parent.Add({.name = "HintPop", .sprite = "SL_Hint", .size = {236, 132}, .active = false});
    bubble.Add({.name = "HintText", .text = "", .style = BodyText(200, 4, 24)});
    return bubble.Animate({.states = {{"LS_HintPop_Open", clips::PopIn(0.25f)}}});
}

void FillBoosterHelp(const CardPopup& help, JobPopup& job) {
    constexpr std::pair<const char*, const char*> Boosters[]{
        {"Super Cooker", "Food never burns."},
        {"Double Earning", "Every dish pays twice its price."},
        {"Instant Cooker", "Everything cooks at once."},
    };
    int booster = 0;
    for (const auto& [name, effect] : Boosters) {
        const float y = 108 - 118 * static_cast<float>(booster++);
        SceneObject& row = help.card.Add({.at = {0, y}, .sprite = "UI_Well", .size = {480, 108}});
        row.Add({.at = {-180, 2}, .scale = 1.35f, .sprite = fmt::format("UI_Booster{}", booster)});
        row.Add({.name = "Name", .at = {50, 20}, .text = name, .style = {.size = 32, .color = colors::Gold}});
        row.Add({.name = "Effect", .at = {50, -20}, .text = effect, .style = BodyText(350, 1, 24)});
    }
    AddCloseButton(help.card, "HideBHPop", help.Corner(), [&job] { job.HideBHPop(); });
}

void FillSuggestion(const CardPopup& suggestion, const JobPopup& job) {
    SceneObject& card = suggestion.card;
    card.Add({.at = {0, 72}, .sprite = "UI_Well", .size = {500, 156}});
    card.Add({.at = {0, 64}, .sprite = "SL_BetterPot", .loop = clips::Pulse(0.02f, 1.6f)});
    card.Add({.name = "TTUText",
              .at = {0, -52},
              .text = "That was a tough job! A better kitchen cooks faster and earns more.",
              .style = BodyText(500, 2)});
    const auto playAnyway = [&job] { job.TTUPopClose(); };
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

JobPopup& AddJobPopups(SceneObject& canvas) {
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

    SceneObject& chef = target.panel->Add({.name = "SkeletonH1", .at = {-334, -176}, .scale = 0.8f});
    AddChef(chef, "SkeletonH21", false);
    AddChef(chef, "SkeletonH22", true);
    auto& job =
        target.root->Attach<JobPopup>(JobPopup::Wiring{target, help, prompt, suggestion, AddHintBubble(*target.root)});

    FillJobCard(target.card, job);
    AddCloseButton(target.card, "TargetCloseS", target.Corner(), [&job] { job.HideTargetPop(); });
    FillBoosterHelp(help, job);
    FillSuggestion(suggestion, job);
    AddAnswers(prompt, {.name = "PurchCallYes", .onClick = [&job] { job.PurchCallYes(); }},
               {.name = "HidePurchPop", .onClick = [&job] { job.HidePurchPop(); }});
    return job;
}

} // namespace brimvalo
