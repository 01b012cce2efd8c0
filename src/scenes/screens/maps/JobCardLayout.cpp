#include "scenes/screens/maps/LevelMap.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Look.h"

namespace brimvalo {
namespace {

void AddStarBar(SceneObject& card) {
    constexpr float Pitch = 96;
    SceneObject& starBar = card.Add({.name = "StarBar", .at = {0, 168}});
    for (int bar = 1; bar < JobsPerLevel; ++bar)
        starBar
            .Add({.name = fmt::format("BarB_{}", bar),
                  .at = {Pitch * (static_cast<float>(bar) - 1.5f), 0},
                  .sprite = "Solid",
                  .size = {Pitch, 16},
                  .tint = colors::Ink})
            .Add({.name = "Image", .sprite = "Solid", .size = {Pitch, 10}, .tint = Rgb(0xffc93c)});

    // The star of the job to come is small and throbs: it is still to be won.
    const Clip atStake = clips::Pulse(0.2f, 1.2f).With(clips::Hold({.scale = {0.62f, 0.62f}}));
    for (int job = 1; job <= JobsPerLevel; ++job)
        starBar
            .Add({.name = fmt::format("StarB_{}", job),
                  .at = {Pitch * static_cast<float>(job - 2), 0},
                  .sprite = "UI_StarEmpty",
                  .fit = 54})
            .Add({.name = "StarF", .sprite = "UI_Star", .fit = 54})
            .Animate({.states = {{"TPC_StarFIdle", clips::Still()},
                                 {"TPC_StarFComp", clips::PopIn().After(0.15f + 0.1f * static_cast<float>(job))},
                                 {"TPC_StarFActive", atStake}}});
}

void AddTarget(SceneObject& card, JobPopup& job) {
    SceneObject& target = card.Add({.name = "Target", .at = {0, 64}}).Animate(EntryStates());
    target.Add({.at = {-72, 0}, .sprite = "UI_Well", .size = {260, 132}});
    target.Add({.at = {135, 0}, .sprite = "UI_Well", .size = {134, 132}});

    // A picture with its number below, under the button that explains it.
    const auto addFigure = [&job](SceneObject& parent, const char* name, float x, const char* sprite,
                                  JobHints::Hint hint) {
        constexpr float Scale = 0.8f;
        const bool numbered = hint != JobHints::Bans;
        SceneObject& place = parent.Add(
            {.name = fmt::format("ShowHintPop_{}", static_cast<int>(hint)), .at = {x, 0}, .tapArea = Box(124, 132)});
        place.Attach<Button>([&job, hint] { job.ShowHintPop(hint); });
        SceneObject& figure =
            place.Add({.name = "Figure", .at = {0, numbered ? 18.f : 0}, .scale = numbered ? Scale : 1})
                .Add({.name = name, .sprite = sprite});
        if (numbered) figure.Add({.name = "Text", .at = {0, -60}, .text = "", .style = {.size = 44}});
        place.Add({.at = {48, 46}, .sprite = "UI_RoundBlue", .fit = 28})
            .Add({.at = {0, 1}, .sprite = "UI_IconInfo", .fit = 17});
        return &figure;
    };
    addFigure(target.Add({.name = "TargetType1"}), "Target1", -72, "UI_BTarget11", JobHints::Goal);
    SceneObject& withBan = target.Add({.name = "TargetType2"});
    addFigure(withBan, "Target1", -136, "UI_BTarget11", JobHints::GoalBesideBans);
    addFigure(withBan, "Target2", -10, "UI_BTarget21", JobHints::Bans);
    addFigure(target.Add({.name = "TargetIcon_1"}), "Customers", 135, "UI_IconCustomer", JobHints::CustomersOrTime)
        ->fit = 88;
    addFigure(target.Add({.name = "TargetIcon_2"}), "Seconds", 135, "UI_IconClock", JobHints::CustomersOrTime)->fit =
        88;
}

void AddBoosters(SceneObject& card, JobPopup& job) {
    SceneObject& well = card.Add({.name = "Boosters", .at = {0, -68}, .sprite = "UI_Well", .size = {404, 114}});
    SceneObject& row = well.Animate(EntryStates()).Add({.name = "Boosters"});
    for (int booster = 1; booster <= JobPopup::Boosters; ++booster) {
        SceneObject& toggle = AddButton(row, {.name = fmt::format("Booster{}", booster),
                                              .at = {104 * static_cast<float>(booster) - 242, 2},
                                              .face = fmt::format("UI_Booster{}", booster),
                                              .scale = 1.35f,
                                              .onClick = [&job, booster] { job.BoosterCall(booster); }});
        SceneObject& badge = toggle.Add({.name = "Background", .at = {21, -19}, .sprite = "UI_Badge"});
        badge.Add({.name = fmt::format("BText{}", booster), .text = "", .style = {.size = 18, .width = 22}});
        badge.Add({.name = "Checkmark", .sprite = "UI_Tick", .fit = 32, .loop = clips::PopIn(0.2f)});
        toggle.Add(
            {.name = "Rcmd", .at = {-23, 23}, .scale = 0.72f, .sprite = "SL_Rosette", .loop = clips::Swing(10, 1.4f)});
    }
    AddButton(well, {.name = "ShowBHPop",
                     .at = {162, 2},
                     .face = "UI_RoundGrey",
                     .scale = 0.8f,
                     .icon = "UI_IconHelp",
                     .onClick = [&job] { job.ShowBHPop(); }});
}

} // namespace

void FillJobCard(SceneObject& card, JobPopup& job) {
    AddStarBar(card);
    AddTarget(card, job);
    AddBoosters(card, job);

    const auto play = [&job] { job.PlayCall(); };
    SceneObject& both = card.Add({.name = "UpgradeBtns", .at = {0, -176}});
    AddButton(both, {.name = "UpgradeBtn",
                     .at = {-104, 0},
                     .face = "UI_BtnOrange",
                     .size = {190, 68},
                     .text = "Upgrade",
                     .onClick = [&job] { job.UpgradeCall(); }});
    AddButton(both, {.name = "PlayBtn", .at = {104, 0}, .size = {190, 68}, .text = "Play", .onClick = play});
    AddButton(card.Add({.name = "NoUpgradeBtns", .at = {0, -176}}),
              {.name = "PlayBtn", .size = {230, 68}, .text = "Play", .onClick = play});
}

} // namespace brimvalo
