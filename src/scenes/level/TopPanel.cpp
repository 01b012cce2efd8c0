/*
 * Builds the strip along the top of a level: counters, target, progress bar, booster pictures and
 * two booster buttons, all under one panel. The helpers return the label or tag they add where the
 * caller has more to do with it. AddTopPanel gathers the parts in a Wiring and attaches
 * TopPanelManager last, when everything it refers to exists. The pause button is a separate step
 * that takes the panel and the tap action.
 */
#include "scenes/level/Pieces.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Look.h"

namespace brimvalo {
namespace {

// Shared by the customer counter, the time counter and the close tag, which hangs 12 to the left
// and 14 below. The two counters cover the same spot, so only one of them should be active at a
// time; the customers' one starts out active.
constexpr Vec2 CounterAt{-335, 0}, CounterSize{140, 50};

// Returns the counter's label.
SceneObject& AddCounter(SceneObject& counter, const char* labelName, const char* face, const char* icon) {
    counter.Add({.sprite = "TP_Well", .size = CounterSize});
    counter.Add({.at = {-58, 1}, .scale = 0.88f, .sprite = face}).Add({.sprite = icon});
    return counter.Add({.name = labelName, .at = {15, 0}, .text = "", .style = {.size = 27, .width = 84}});
}

SceneObject& AddCloseTag(SceneObject& panel) {
    SceneObject& tag = panel.Add({.name = "CloseTag", .at = CounterAt + Vec2{-12, -14}, .sprite = "TP_CloseTag"});
    tag.Add({.name = "Text", .at = {0, -26}, .text = "Closed", .style = {.size = 22}});
    const Clip hangOut = clips::PopIn().With(clips::Wobble(16, 1.2f)).Then(clips::Swing(2, 2.5f));
    return tag.Animate({.states = {{"TP_CloseIdeal", clips::Hidden()}, {"TP_Close", hangOut}}});
}

void AddBoosterButton(SceneObject& panel, int number, float x) {
    // The pictures are numbered on from the first three: button 1 wears UI_Booster4 and button 2
    // UI_Booster5.
    SceneObject& button = AddButton(
        panel, {.name = fmt::format("Extra{}", number), .at = {x, 0}, .face = fmt::format("UI_Booster{}", number + 3)});
    button.Add({.name = fmt::format("E{}Count", number), .at = {26, -20}, .scale = 1.25f, .sprite = "UI_Badge"})
        .Add({.name = "Text", .text = "", .style = {.size = 18, .width = 23}});
}

} // namespace

const TopPanelManager& AddTopPanel(SceneObject& canvas) {
    // Low enough that the buttons' tap areas stop at the picture's edge.
    SceneObject& panel = canvas.Add({.name = "TopPanel", .at = AtEdge({0, 1}, {0, Fingertip / 2})});

    SceneObject& closeTag = AddCloseTag(panel);
    SceneObject& customers = AddCounter(panel.Add({.name = "CustPanel", .at = CounterAt}), "CustCountText",
                                        "UI_RoundPurple", "UI_IconCustomer");
    // The states go on the label alone, so in a hurry the number jumps to 1.7 times its size and
    // shrinks back while the well and the clock stay still.
    AddCounter(panel.Add({.name = "TimePanel", .at = CounterAt, .active = false}), "TimeCount", "UI_RoundBlue",
               "UI_IconClock")
        .Animate({.states = {{"Idle", clips::Still()}, {"TP_Hurry", clips::Tween({.scale = {1.7f, 1.7f}}, {}, 0.4f)}}});

    SceneObject& target = panel.Add({.name = "Target", .at = {-222, 0}, .fit = 56, .active = false});
    target.Animate({.states = {{"TP_TargetIdeal", clips::Still()}, {"TP_Target", clips::Pulse(0.08f, 0.9f)}}});

    SceneObject& progress = panel.Add({.name = "ProgPanel", .at = {-16, 0}, .sprite = "TP_Well", .size = {280, 50}});
    SceneObject& bar =
        progress.Add({.name = "LevelProgBar", .at = {14, 0}, .sprite = "TP_Bar", .fillKind = Fill::Horizontal});
    SceneObject& count = progress.Add({.name = "ProgCountText", .at = {14, 0}, .text = "", .style = {.size = 27}});
    progress.Add({.at = {-130, 0}, .sprite = "TP_Medal"});
    SceneObject& icon =
        progress.Add({.name = "PanelIcon", .at = {-130, 0}, .sprite = TopPanelManager::CoinSprite, .fit = 48});
    icon.Animate({.states = {{"Idle", clips::Still()}, {"TP_Collect", clips::Squash(0.3f, 0.35f), "Idle"}}});

    // The exchange hands out the old x and steps it by 42, so the three pictures stand at 160, 202
    // and 244.
    float x = 160;
    for (const char* name : {"Booster1", "Booster2", "Booster3"})
        panel.Add({.name = name, .at = {std::exchange(x, x + 42), 0}, .fit = 40, .active = false});
    AddBoosterButton(panel, 1, 372);
    AddBoosterButton(panel, 2, 456);

    return panel.Attach<TopPanelManager>(TopPanelManager::Wiring{count, customers, bar, closeTag, target, icon});
}

void AddPauseButton(SceneObject& topPanel, std::function<void()> onClick) {
    AddButton(topPanel, {.name = "BackBtn",
                         .at = {-468, 0},
                         .face = "UI_RoundOrange",
                         .icon = "UI_IconPause",
                         .onClick = std::move(onClick)});
}

} // namespace brimvalo
