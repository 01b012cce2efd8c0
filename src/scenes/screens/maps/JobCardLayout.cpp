/*
 * Fills the card that introduces a job: progress stars at the top, the job's goal and limit below,
 * then the boosters and the buttons to play or upgrade. FillJobCard adds these sections from top
 * to bottom, and the buttons in them call straight into the JobPopup. Variants that exclude each
 * other are all built here on the same spot. Many objects carry numbered names, which tie them to
 * a job, hint or booster.
 */
#include "scenes/screens/maps/LevelMap.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Look.h"

namespace brimvalo {
namespace {

void AddStarBar(SceneObject& card) {
    // The distance between stars and also the length of a bar, so each bar reaches from the middle
    // of one star to the middle of the next. With three jobs the stars stand at -96, 0 and 96 and
    // the two bars at -48 and 48. The offsets 2 and 1.5 below centre the row for that number only.
    constexpr float Pitch = 96;
    SceneObject& starBar = card.Add({.name = "StarBar", .at = {0, 168}});
    // One bar fewer than there are stars. The bars are added before the stars, which cover their
    // ends. The inner strip is 10 high on a base of 16, which leaves a dark rim of 3 above and
    // below.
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
    // The filled star lies over an empty one of the same size and has a state each for idle,
    // completed and active. Completed stars pop in one after another, after 0.25, 0.35 and 0.45
    // seconds for jobs 1 to 3.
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

// A picture at the height that leaves room for a number below it.
constexpr Vec2 PictureLift{0, 22};

// `picture` is the picture's position as seen from `parent`. It is PictureLift when both hang on
// the same group, which puts the number at 22 - 60 = -38, and zero when the picture is itself the
// parent.
void AddNumber(SceneObject& parent, Vec2 picture) {
    parent.Add({.name = "Text", .at = picture - Vec2{0, 60}, .text = "", .style = {.size = 44}});
}

// It covers the whole of what it explains.
void AddHintButton(SceneObject& parent, float x, JobPopup& job, JobHints::Hint hint) {
    // Adds an invisible tap area with a small round info sign in its upper right corner. The size
    // is meant for groups scaled by 0.8, where 154 by 164 becomes about 123 by 131 and fits a well
    // 132 high.
    SceneObject& button = parent.Add(
        {.name = fmt::format("ShowHintPop_{}", static_cast<int>(hint)), .at = {x, 0}, .tapArea = Box(154, 164)});
    // Holds a reference to the JobPopup, which therefore has to live as long as the button does.
    button.Attach<Button>([&job, hint] { job.ShowHintPop(hint); });
    button.Add({.at = {58, 57}, .sprite = "UI_RoundBlue", .fit = 35})
        .Add({.at = {0, 1}, .sprite = "UI_IconInfo", .fit = 21});
}

void AddTarget(SceneObject& card, JobPopup& job) {
    // The goal's well spans -202 to 58 and the limit's 68 to 202. That leaves a gap of 10 and
    // makes the pair 404 wide, like the well of the boosters below.
    constexpr float GoalX = -72, LimitX = 135;
    SceneObject& target = card.Add({.name = "Target", .at = {0, 64}}).Animate(EntryStates());
    target.Add({.at = {GoalX, 0}, .sprite = "UI_Well", .size = {260, 132}});
    target.Add({.at = {LimitX, 0}, .sprite = "UI_Well", .size = {134, 132}});
    const auto addGroup = [&target](const char* name, float x) -> SceneObject& {
        return target.Add({.name = name, .at = {x, 0}, .scale = 0.8f});
    };
    const auto addGoal = [&job](SceneObject& group, float x, JobHints::Hint hint) {
        // The number hangs on the picture, not on the group, so it moves with it. That is why it
        // gets an empty offset here.
        AddNumber(group.Add({.name = "Target1", .at = PictureLift + Vec2{x, 0}, .sprite = "UI_BTarget11"}), {});
        AddHintButton(group, x, job, hint);
    };

    // TargetType1 and TargetType2 share one place: a goal alone in the middle, or a goal on the
    // left with bans on the right. Each has its own hint, because the goal stands elsewhere when
    // there are bans.
    addGoal(addGroup("TargetType1", GoalX), 0, JobHints::Goal);
    SceneObject& withBan = addGroup("TargetType2", GoalX);
    addGoal(withBan, -80, JobHints::GoalBesideBans);
    withBan.Add({.name = "Target2", .at = {76, -4}, .sprite = "UI_BTarget21", .fit = 112});
    AddHintButton(withBan, 80, job, JobHints::Bans);

    // Customers and time are alternatives on the same spot too. The first pair is spelled out
    // because the loop takes its element type from it.
    for (const auto& [name, icon] : {std::pair{"TargetIcon_1", "UI_IconCustomer"}, {"TargetIcon_2", "UI_IconClock"}}) {
        SceneObject& limit = addGroup(name, LimitX);
        limit.Add({.at = PictureLift, .sprite = icon, .fit = 84});
        AddNumber(limit, PictureLift);
        AddHintButton(limit, 0, job, JobHints::CustomersOrTime);
    }
}

void AddBoosters(SceneObject& card, JobPopup& job) {
    SceneObject& well = card.Add({.name = "Boosters", .at = {0, -68}, .sprite = "UI_Well", .size = {404, 114}});
    // The entry animation is on the well, so the row and the help button come in together. Well
    // and row have the same name, one inside the other, so a search by name has to go level by
    // level.
    SceneObject& row = well.Animate(EntryStates()).Add({.name = "Boosters"});
    for (int booster = 1; booster <= JobPopup::Boosters; ++booster) {
        SceneObject& toggle = AddButton(row, {.name = fmt::format("Booster{}", booster),
                                              .at = {104 * static_cast<float>(booster) - 242, 2},
                                              .face = fmt::format("UI_Booster{}", booster),
                                              .scale = 1.35f,
                                              .onClick = [&job, booster] { job.BoosterCall(booster); }});
        // The count and the tick share this badge and its centre, so they are meant to take turns.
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

// The JobPopup must exist before this is called, since the handlers keep references to it.
void FillJobCard(SceneObject& card, JobPopup& job) {
    AddStarBar(card);
    AddTarget(card, job);
    AddBoosters(card, job);

    // Both Play buttons get a copy of the same handler, so they can't drift apart.
    const auto play = [&job] { job.PlayCall(); };
    // Two sets of buttons at the same height: Upgrade beside Play, or a wider Play alone. Both
    // contain a "PlayBtn", which can be told apart only by its parent.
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
