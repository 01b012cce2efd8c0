#include "kitchens/KitchenTest.h"

#include "driver/Autoplayer.h"
#include "kitchens/Kitchen.h"
#include "kitchens/Recipes.h"
#include "tables/UpgradeManager.h"

#include <map>
#include <set>

namespace brimvalo {
namespace {

class LayoutTest : public KitchenTest, public testing::WithParamInterface<int> {};

// What the object and the parts of it in view draw, in the world.
Rect Drawn(const SceneObject& object) {
    Rect bounds = object.ToRoot()(object.SpriteBounds());
    for (const auto& child : object.Children())
        if (child->IsActive()) bounds = bounds.Union(Drawn(*child));
    return bounds;
}

// A line's ingredient tray, if it has a cooker, and its topping trays.
std::vector<const Tray*> TraysOf(const DishLine& line) {
    std::vector<const Tray*> trays;
    if (line.cookers) trays.push_back(&line.cookers->tray);
    for (const Topping& topping : line.toppings)
        trays.push_back(&topping.tray);
    return trays;
}

TEST_P(LayoutTest, EveryStationFitsAFingerAndEveryScreen) {
    constexpr Rect AlwaysSeen = Box(1024, 620);
    constexpr float Finger = 80, Rounding = 0.5f;
    Begin(GetParam());

    std::vector<const SceneObject*> stations;
    for (const SceneObject* object : ObjectsFrom(Object("World/Kitchen"))) {
        // A dish only shares out the area of its plate.
        if (object->tapArea.IsEmpty() || !object->parent->tapArea.IsEmpty()) continue;
        const Rect area = object->ToRoot()(object->tapArea);
        EXPECT_GE(std::min(area.Size().x, area.Size().y), Finger - Rounding) << object->Path();
        EXPECT_LT((area.Size() - area.Overlap(AlwaysSeen).Size()).Length(), Rounding) << object->Path();
        for (const SceneObject* other : stations) {
            const Vec2 shared = area.Overlap(other->ToRoot()(other->tapArea)).Size();
            EXPECT_LT(std::min(shared.x, shared.y), Rounding) << object->Path() << " on " << other->name;
        }
        stations.push_back(object);
    }
}

// A ring that hangs over the next cooker reads as that cooker's. The night carnival's ovens and fryers stand close.
TEST_F(KitchenTest, TheNightCarnivalsRingsKeepClearOfTheOtherCookers) {
    constexpr float Rounding = 0.5f;
    UpgradeAll(9, MaxUpgradeLevel);
    Begin(9);
    const Kitchen& kitchen = *FindKitchen();

    std::vector<std::pair<const SceneObject*, Rect>> cookers, rings;
    for (const DishLine& line : kitchen.menu.lines)
        if (line.cookers)
            for (int index = 0;
                 const std::string& name : kitchen.menu.Row(line.cookers->stations, line.cookers->item)) {
                // Its rings hang in the room, not on the cookers.
                const SceneObject& cooker = Object(name);
                cookers.emplace_back(&cooker, Drawn(cooker));
                rings.emplace_back(&cooker, Drawn(Object(ForStation(line.cookers->ring, index++).substr(1))));
            }
    for (const auto& [owner, ring] : rings)
        for (const auto& [cooker, drawn] : cookers) {
            if (cooker == owner) continue;
            const Vec2 shared = ring.Overlap(drawn).Size();
            EXPECT_LT(std::min(shared.x, shared.y), Rounding) << owner->name << "'s ring on " << cooker->name;
        }
}

// A holder that stands on its machine reads as a part of it, and what it holds covers what the machine makes. The night
// carnival's first marshmallow once stood on the grill's drum, and its first glass under the elephant's trunk.
TEST_F(KitchenTest, TheNightCarnivalsHoldersStandClearOfTheirMachines) {
    constexpr float Rounding = 0.5f;
    for (const int level : {0, MaxUpgradeLevel}) {
        UpgradeAll(9, level);
        // Both machines at work on their first round, a glass under the trunk.
        Begin(9);
        for (const auto& machine : FindKitchen()->Machines()) {
            const Rect body = Drawn(Object(machine->spec.name));
            for (const Plate& holder : machine->holders.plates) {
                if (!holder.inPlay) continue;
                const Vec2 shared = Drawn(holder.object).Overlap(body).Size();
                EXPECT_LT(std::min(shared.x, shared.y), Rounding) << holder.object.name << " at level " << level;
            }
        }
    }
}

// How far apart two rectangles are, along whichever way they are apart; 0 or less if they overlap.
float Apart(const Rect& one, const Rect& other) {
    return std::max(std::max(other.min.x - one.max.x, one.min.x - other.max.x),
                    std::max(other.min.y - one.max.y, one.min.y - other.max.y));
}

// The juice being poured and the marshmallows roasting once stood behind the first glass and marshmallow: in a kitchen
// bare or fully upgraded, they keep at least that far from every dish that waits for them (41 and 107 pixels on the
// widest screens).
TEST_F(KitchenTest, TheNightCarnivalsRefillAndRoastStayInSightOfTheirWaitingDishes) {
    struct Watched {
        std::vector<std::string> work;
        std::string dish;
        float least;
    };
    const std::map<std::string, Watched> machines{{"JMachine", {{"JMachine/Spout/Glass"}, "Glass", 23.5f}},
                                                  {"MGrill", {{"MGrill/Stick1", "MGrill/Stick2"}, "Marshmallow", 61}}};
    for (const int level : {0, MaxUpgradeLevel}) {
        UpgradeAll(9, level);
        Begin(9);
        for (const auto& machine : FindKitchen()->Machines()) {
            const auto& [work, dish, least] = machines.at(machine->spec.name);
            for (const Plate& holder : machine->holders.plates) {
                if (!holder.inPlay) continue;
                const Rect waiting = Drawn(holder.object.Find(dish));
                for (const std::string& part : work)
                    EXPECT_GE(Apart(Drawn(Object(part)), waiting), least)
                        << part << " and " << holder.object.name << " at level " << level;
            }
        }
    }
}

// As in the first kitchen, the lowest trays keep some of the worktop below them: in the two wide shapes the foot of
// the picture is the edge of the screen. These four once stood on it.
TEST_F(KitchenTest, TheCottagesTheBakerysTheCarnivalsAndTheMansionsTraysStandClearOfTheFoot) {
    constexpr float Foot = -310, Clear = 10;
    for (const int restaurant : {2, 3, 9, 10}) {
        UpgradeAll(restaurant, MaxUpgradeLevel);
        Begin(restaurant, 15);
        for (const DishLine& line : FindKitchen()->menu.lines) {
            for (const Tray* tray : TraysOf(line))
                EXPECT_GE(Drawn(Object(tray->name)).min.y, Foot + Clear) << restaurant << " " << tray->name;
        }
    }
}

// The mansion's mats once touched, the bat's wings lay over the border of theirs and the plates beside the sweets
// stood past the edge of theirs: its mats keep a strip of the chocolate between them, each tray stands within the
// dotted border of its mat, which is 14 units across, and each plate on a mat.
TEST_F(KitchenTest, TheMansionsMatsLieApartWithEachTrayWithinItsBorderAndEachPlateOnAMat) {
    constexpr float Apart = 10, HalfBorder = 7;
    UpgradeAll(10, MaxUpgradeLevel);
    Begin(10, 15);
    std::vector<Rect> mats;
    for (const SceneObject* object : ObjectsFrom(Object("Worktop")))
        if (object->sprite && object->sprite->name.ends_with("Mat")) mats.push_back(Drawn(*object));
    ASSERT_GE(mats.size(), 2u);
    std::ranges::sort(mats, {}, [](const Rect& mat) { return mat.min.x; });
    for (std::size_t k = 1; k < mats.size(); ++k)
        EXPECT_GE(mats[k].min.x - mats[k - 1].max.x, Apart) << "between mats " << k - 1 << " and " << k;

    const auto onAMat = [&](const SceneObject& object, float inset) {
        const Rect drawn = Drawn(object);
        return std::ranges::any_of(mats, [&](const Rect& mat) {
            return drawn.min.x >= mat.min.x + inset && drawn.max.x <= mat.max.x - inset;
        });
    };
    for (const DishLine& line : FindKitchen()->menu.lines)
        for (const Tray* tray : TraysOf(line))
            EXPECT_TRUE(onAMat(Object(tray->name), HalfBorder)) << tray->name;
    for (const auto& line : FindKitchen()->Lines())
        for (const Plate& plate : line->plates.plates)
            EXPECT_TRUE(onAMat(plate.object, 0)) << plate.object.name;
}

TEST_P(LayoutTest, TraysComeOutLevelByLevel) {
    const std::vector<int> thresholds = GetParam() == 4 ? std::vector{3, 5, 8, 12} : std::vector{3, 6, 9, 12};
    const std::vector<std::vector<std::size_t>> trayCounts{
        {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {3, 5, 7, 8, 9},  {3, 5, 6, 7, 8},
        {2, 4, 6, 7, 8}, {3, 5, 7, 8, 9}, {2, 4, 6, 7, 8}, {2, 4, 6, 8, 10}, {4, 8, 10, 14, 16}};

    const auto inView = [](const Tray& tray) { return FindKitchen()->wiring.room.Find(tray.name).IsShown(); };
    for (int level = 1; level <= 12; ++level) {
        Open(fmt::format("Table{}", GetParam()), GetParam(), level, 1);
        std::size_t shown = 0;
        for (const DishLine& line : FindKitchen()->menu.lines) {
            shown += line.cookers && inView(line.cookers->tray);
            for (const Topping& topping : line.toppings)
                shown += inView(topping.tray);
        }
        const auto rung = std::ranges::count_if(thresholds, [level](int from) { return from <= level; });
        EXPECT_EQ(shown, trayCounts[GetParam() - 1][rung]) << "level " << level;
    }
}

TEST_P(LayoutTest, TheMenuHoldsExactlyTheDishesThatTheTraysInViewCanMake) {
    constexpr int MostDishes = 16;
    for (int level = 1; level <= 12; ++level) {
        Open(fmt::format("Table{}", GetParam()), GetParam(), level, 1);
        const Kitchen& kitchen = *FindKitchen();
        const auto inView = [&](const RecipeStep& step) { return Shown(step.tray->name); };

        std::multiset<int> offered, possible;
        for (const Rung& rung : kitchen.menu.ladder)
            if (rung.level <= level) offered.insert(rung.dishes.begin(), rung.dishes.end());
        for (const Machine& machine : kitchen.menu.machines)
            possible.insert(machine.dish);
        for (const DishLine& line : kitchen.menu.lines)
            for (int status = line.plates.firstDish; status <= MostDishes; ++status)
                if (const auto recipe = FindRecipe(line, 0, status); recipe && std::ranges::all_of(*recipe, inView))
                    possible.insert(status + line.plates.dishOffset);
        EXPECT_EQ(offered, possible) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, LayoutTest, testing::Range(1, RestaurantCount + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace brimvalo
