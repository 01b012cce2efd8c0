/*
 * Builds the achievements screen: a hall with moving flames in the world, and on the canvas a
 * vertically scrolling list with one row per loaded achievement, under a header that stays put.
 * The rows are laid out with empty titles, descriptions and rewards. AchmtScreen is attached to
 * the canvas near the end and receives the scroll view, the list, the wallet labels and the
 * achievements themselves.
 */
#include "scenes/Scenes.h"
#include "scenes/frame/Overlays.h"
#include "scenes/screens/Header.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Look.h"
#include "screens/AchmtScreen.h"

namespace brimvalo {
namespace {

constexpr float RowWidth = 860, RowPitch = 112, ListMargin = 10;
constexpr float HeaderHeight = 100;

TextStyle RowText(float width, int lines, float size, Color color = colors::Plum) {
    return {.size = size, .color = color, .outline = NoOutline, .align = Align::Left, .width = width, .lines = lines};
}

void AddHall(Scene& scene) {
    scene.world.Add({.sprite = "Achmt_Hall"});
    for (const float x : {-722.f, -472.f, 472.f, 722.f}) // The outer two light the hall past the picture.
        scene.world.Add({.at = {x, 44},
                         .sprite = "Achmt_Flame",
                         .loop = clips::Pulse(0.1f, 0.6f).With(clips::Swing(6, 1.3f)).From(x)});
}

// The right end of a row shows one of these three.
void AddStatus(SceneObject& row) {
    // All three stand on this same spot. Progress starts active and the other two inactive, so
    // switching one of them on means switching another off, or they would overlap.
    constexpr Vec2 At{318, 2};
    SceneObject& progress = row.Add({.name = "Progress", .at = At, .sprite = "UI_Pill", .size = {180, 42}});
    progress.Add({.name = "ProgBar", .sprite = "UI_BarFill", .size = {166, 28}, .fillKind = Fill::Horizontal});
    progress.Add({.name = "ProgText", .text = "", .style = {.size = 23, .width = 156}});

    // The pulse is put on the caption, found by its name, so the button's face keeps its size.
    AddButton(row, {.name = "ClaimBtn", .at = At, .size = {176, 64}, .text = "Claim", .active = false})
        .Find("Text")
        .Animate({.states = {{"Idle", clips::Pulse(0.06f, 1)}}});

    SceneObject& claimed = row.Add({.name = "Claimed", .at = At, .loop = clips::PopIn(), .active = false});
    claimed.Add({.at = {-62, 0}, .sprite = "UI_Tick"});
    claimed.Add({.at = {24, 0}, .text = "Claimed", .style = {.size = 29}});
}

void AddRow(SceneObject& list, int number) {
    // Numbers count from 1 and the list grows downwards from 0: row 1 has its middle at -10 - 56 =
    // -66, row 2 at -178. A height 2 less than the pitch leaves a thin gap between rows.
    SceneObject& row = list.Add({.name = fmt::format("Achmt_{}", number),
                                 .at = {0, -ListMargin - RowPitch * (static_cast<float>(number) - 0.5f)},
                                 .sprite = "Achmt_Row",
                                 .size = {RowWidth, RowPitch - 2}});
    row.Add({.name = "Emblem", .at = {-376, 4}, .sprite = fmt::format("Achmt_Emblem{}", number), .fit = 68});
    row.Add({.name = "Trophy", .at = {-338, -19}, .scale = 0.52f, .sprite = "Achmt_Trophy"})
        .Animate({.states = {{"Idle", clips::Still()}, {"Won", clips::Hop().Then(clips::Wobble(12))}}});
    row.Add({.name = "Title", .at = {-308, 27}, .text = "", .style = RowText(400, 1, 29, Rgb(0xc8440a))});
    // Ends well short of the rewards' column, so that the two don't read as one.
    row.Add({.name = "Desc", .at = {-308, -14}, .text = "", .style = RowText(412, 2, 22)});

    const auto addReward = [&row](const char* name, const char* icon, float y) {
        row.Add({.at = {136, y}, .sprite = icon, .fit = 32});
        row.Add({.name = name, .at = {158, y}, .text = "", .style = RowText(68, 1, 26)});
    };
    addReward("CoinVal", "UI_Coin", 21);
    addReward("DiaVal", "UI_Diamond", -17);
    AddStatus(row);
}

} // namespace

void BuildAchievements(Scene& scene) {
    scene.Use("Achievements");
    AddHall(scene);
    // Rows are placed by their number, but the scroll length below comes from the count, so the
    // numbers have to run from 1 without gaps or repeats.
    std::vector<Achievement> items = LoadAchievements();
    const Vec2 size = Screen().canvasSize;

    SceneObject& canvas = scene.canvas.Add({.name = "thisCanvas"});
    // The rows run on down to the window's bottom, and the last one still scrolls fully into the picture.
    const Rect frame = Box(size.x, size.y - HeaderHeight, {0, -HeaderHeight / 2});
    SceneObject& view =
        canvas.Add({.name = "scrollRect", .tapArea = {{frame.min.x, -Screen().Reach().y / 2}, frame.max}});
    SceneObject& content = view.Add({.name = "contentPanel"});
    SceneObject& list = content.Add({.name = "scrollPanel"});
    for (const Achievement& item : items)
        AddRow(list, item.number);
    // The margin counts twice, above the first row and below the last: eight rows make 896 + 20 =
    // 916.
    const float length = RowPitch * static_cast<float>(items.size()) + 2 * ListMargin;

    canvas.Add({.at = AtEdge({0, 1}, {0, HeaderHeight}), .sprite = "Achmt_Beam"});
    const auto [coins, diamonds] = AddHeader(canvas, {.title = "Achievements",
                                                      .coinLabel = "CoinCountLab",
                                                      .diamondLabel = "DiamondCountLab",
                                                      .closeButton = "BackCall",
                                                      .onClose = AchmtScreen::BackCall});
    // The items are moved away only here, because the rows and the length above still had to be
    // read from them.
    canvas.Attach<AchmtScreen>(
        AchmtScreen::Wiring{.scrollRect = view.Attach<ScrollView>(content, ScrollView::Axis::Vertical, length, frame),
                            .scrollPanel = list,
                            .CoinCountLab = coins,
                            .DiamondCountLab = diamonds,
                            .AchmtPop = "Achmt_RowClaimed",
                            .AchmtTrophy = "Achmt_TrophyClaimed"},
        std::move(items));
    AddOverlays(scene);
}

} // namespace brimvalo
