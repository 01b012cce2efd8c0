/*
 * Builds the daily reward screen: a night scene with a backdrop, the wallet and booster counters
 * in the top row, and one tappable tile per day of the streak. AddTile turns a day's entry in
 * DailyStreak::Reward into pictures through GiftsOf and AddGifts, then adds the parts that mark a
 * claimed day. A tap on a tile calls DailyRewards on the screen object, where BuildDailyReward
 * attaches it once the tiles, labels and hint it is wired to exist.
 */
#include "core/GlobalManager.h"
#include "engine/Controls.h"
#include "scenes/Scenes.h"
#include "scenes/frame/Night.h"
#include "scenes/frame/Overlays.h"
#include "scenes/screens/Calls.h"
#include "scenes/screens/Counters.h"
#include "scenes/screens/Header.h"
#include "scenes/widgets/Popups.h"
#include "screens/Boosters.h"
#include "screens/DailyRewards.h"

#include <span>

namespace brimvalo {
namespace {

struct Gift {
    std::string picture;
    int amount;
};

std::vector<Gift> GiftsOf(const DailyStreak::DayReward& reward) {
    std::vector<Gift> gifts{{"UI_ShopCoins1", reward.coins}, {"UI_ShopDiamond1", reward.diamonds}};
    // The number steps on for amounts of zero too, so a picture stays tied to its booster: amounts
    // {0, 2, 0} leave BoosterPicture(2) alone once the empty gifts are dropped.
    for (int booster = 1; const int amount : reward.boosters)
        gifts.push_back({BoosterPicture(booster++), amount});
    std::erase_if(gifts, [](const Gift& gift) { return gift.amount == 0; });
    return gifts;
}

// Side by side about `at`, each picture `size` high with its amount at its foot.
void AddGifts(SceneObject& parent, std::span<const Gift> gifts, Vec2 at, float size, float pitch) {
    // Moves back by half the distance from first to last, so three gifts at a pitch of 74 stand at
    // -74, 0 and 74 about the middle. For an empty span the loop places nothing, whatever this
    // yields.
    at.x -= pitch * static_cast<float>(gifts.size() - 1) / 2;
    for (const auto& [picture, amount] : gifts) {
        parent.Add({.at = at, .sprite = picture, .fit = size});
        parent.Add({.at = at - Vec2{0, size / 2 + 3}, .text = std::to_string(amount), .style = {.size = 29}});
        at.x += pitch;
    }
}

// Six headstones in two rows, and a coffin for the last day.
SceneObject& AddTile(SceneObject& group, SceneObject& screen, int index) {
    const bool last = index + 1 == DailyStreak::Days;
    // Days 1 to 3 stand at x = -338, -128 and 82 in the upper row and days 4 to 6 below them; the
    // last day stands alone to the right, at half height.
    const Vec2 at = last ? Vec2{324, 0} : Vec2{-338 + 210 * static_cast<float>(index % 3), index < 3 ? 94.f : -94.f};
    SceneObject& tile = group.Add({.name = fmt::format("DRewardItems_{}", index),
                                   .at = at,
                                   .sprite = last ? "Daily_Coffin" : "Daily_Stone",
                                   .tapArea = last ? Box(220, 360) : Box(190, 176)});
    tile.Animate({.states = {{"Idle", clips::Still()},
                             {"DR_Waiting", clips::Pulse(0.035f, 1.1f).With(clips::Wobble(3).Every(2.2f))},
                             {"DR_Collected", clips::Squash()}}});
    tile.Attach<Button>(Calls(screen, &DailyRewards::CollectReward, index));
    tile.Add({.name = "CText",
              .at = {0, last ? 149.f : 60.f},
              .text = fmt::format("Day {}", index + 1),
              .style = {.size = 29}});

    // The gifts get a parent of their own, apart from the shade and the tick, so that they can be
    // handled as a whole.
    SceneObject& contents = tile.Add({.name = "Gifts"});
    const std::vector<Gift> gifts = GiftsOf(DailyStreak::Reward[index]);
    if (last) {
        // The first two gifts go large on top and the rest small below. This relies on the last
        // day giving both coins and diamonds, because GiftsOf drops zero amounts and first(2)
        // needs at least two elements.
        AddGifts(contents, std::span(gifts).first(2), {0, 56}, 84, 90);
        AddGifts(contents, std::span(gifts).subspan(2), {0, -80}, 60, 53);
    } else {
        AddGifts(contents, gifts, {0, -4}, gifts.size() == 1 ? 76 : 68, 74);
    }

    // Both parts share three states: hidden, simply there, and coming in. The tick's entry is
    // delayed by 0.2, so the shade begins first.
    const auto addClaimedPart = [&tile](const char* sprite, Vec2 place, Clip entry) {
        tile.Add({.at = place, .sprite = sprite})
            .Animate(
                {.states = {{"Idle", clips::Hidden()}, {"DR_ClaimedB", clips::Still()}, {"DR_ClaimedBIn", entry}}});
    };
    addClaimedPart(last ? "Daily_CoffinShade" : "Daily_StoneShade", {}, clips::FadeIn(0.4f));
    addClaimedPart("Daily_Tick", last ? Vec2{0, -138} : Vec2{68, 40}, clips::PopIn(0.4f).After(0.2f));
    return tile;
}

SceneObject& AddBoosterCounter(SceneObject& screen, int booster) {
    // Measured from the right, boosters 1, 2 and 3 stand at 388, 272 and 156; the step of 116
    // leaves 8 between counters that are 108 wide.
    return AddCounter(screen, {.name = fmt::format("B{}Panel", booster),
                               .labelName = fmt::format("B{}Text", booster),
                               .at = InHeader(1, 504 - 116 * static_cast<float>(booster)),
                               .icon = BoosterPicture(booster),
                               .width = 108})
        .label;
}

} // namespace

void BuildDailyReward(Scene& scene) {
    scene.Use("Achievements");
    AddNight(scene);
    SceneObject& screen = scene.canvas.Add({.name = "DailyRewards"});
    AddBackdrop(screen, "Dusk").tint = colors::Night.Faded(0.35f);
    const auto [coins, diamonds] = AddHeader(screen, {.coinLabel = "CText",
                                                      .diamondLabel = "DText",
                                                      .closeButton = "CloseTrigger",
                                                      .onClose = DailyRewards::CloseTrigger});
    const bool narrow = GlobalManager::ByAspect(true, false, false);
    AddRibbon(screen, {0, narrow ? 232.f : 196.f}, "Heading", "Daily Rewards", 0);

    SceneObject& group =
        screen.Add({.name = "RewardsObject", .at = {0, narrow ? -20.f : -44.f}, .scale = narrow ? 1 : 1.02f});
    std::array<SceneObject*, DailyStreak::Days> tiles;
    for (int index = 0; index < DailyStreak::Days; ++index)
        tiles[index] = &AddTile(group, screen, index);
    SceneObject& hint = screen.Add({.name = "TapToCollect",
                                    .at = AtEdge({0, -1}, {0, 42}) + Vec2{BetweenTheYardsPumpkins, narrow ? 30.f : 0},
                                    .text = "",
                                    .style = {.size = 34, .color = colors::Gold},
                                    .loop = clips::Pulse(0.02f, 2.2f)});

    screen.Attach<DailyRewards>(DailyRewards::Wiring{
        .DRewardItems = tiles,
        .CText = coins,
        .DText = diamonds,
        .BText = {&AddBoosterCounter(screen, 1), &AddBoosterCounter(screen, 2), &AddBoosterCounter(screen, 3)},
        .TapToCollect = hint,
    });
    AddOverlays(scene);
}

} // namespace brimvalo
