#include "kitchens/KitchenTest.h"

#include "driver/Autoplayer.h"
#include "engine/Display.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "kitchens/Kitchen.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <unordered_map>

// Nothing that waits on a plate, a cup or a stand is drawn over what a cooker or a machine is making, nor over another
// waiting dish, at any moment of a busy job, bare or fully upgraded. What is watched comes from each kitchen's own
// menu: its cookers and machines, its plates and holders, and the parts that their cues act on. Nor does anything of
// the kitchen hide more than a little of a customer's face, seated or walking, or any of an order bubble.
namespace brimvalo {
namespace {

constexpr WindowSize Aspects[]{{1024, 768}, {1920, 1080}, {2340, 1080}};

struct Drawn {
    Rect pixels; // Empty if it isn't drawn.
    std::size_t order = 0;
};
using Sprites = std::unordered_map<const SceneObject*, Drawn>;

// Where and in which order the scene draws these objects' sprites in this frame, in window pixels.
void Draw(const Scene& scene, Sprites& sprites) {
    const std::vector<Appearance> looks =
        DrawingOrder(scene.world, {.toPixels = scene.camera.WorldToPixels(), .clip = Screen().View()});
    for (std::size_t order = 0; order < looks.size(); ++order) {
        const SceneObject& object = *looks[order].object;
        if (const auto found = sprites.find(&object); found != sprites.end() && object.sprite && object.tint.a > 0)
            found->second = {looks[order].toPixels(object.SpriteBounds()).Overlap(looks[order].clip), order};
    }
}

// A sprite, and the station whose work or dish it shows.
struct Piece {
    const SceneObject* object;
    const SceneObject* station;
    Drawn drawn;
};

// The part and all below it, as the station's.
void Gather(const SceneObject& station, SceneObject& part, std::vector<Piece>& into) {
    for (const SceneObject* object : ObjectsFrom(part))
        into.push_back({object, &station, {}});
}

// What a station changes as it works is its work, all that lies below those parts included. A path out of the station
// names something else in the room, and the station's own sprite is its body, not what it makes.
std::set<std::string> PartsActedOn(const Cues& cues, std::set<std::string> paths = {}) {
    for (const Cue& cue : cues)
        if (!cue.part.empty() && !cue.part.starts_with('/')) paths.insert(cue.part);
    return paths;
}

// A cup whose emptying leaves nothing of it in view is its own juice.
bool IsItsDish(const Plates& spec) {
    return std::ranges::any_of(spec.emptied,
                               [](const Cue& cue) { return cue.part.empty() && cue.motion == Motion::Empty; });
}

// The outermost part with a sprite of its own between the station and the sprite: a glass for its straw.
const SceneObject& Head(const SceneObject& sprite, const SceneObject& station) {
    const SceneObject* head = &sprite;
    for (const SceneObject* above = sprite.parent; above && above != &station; above = above->parent)
        if (above->sprite) head = above;
    return *head;
}

// From the station's name on.
std::string Named(const SceneObject& object, const SceneObject& station) {
    return object.Path().substr(station.parent->Path().size() + 1);
}

std::string Described(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
}

// What of a face a rectangle hides, sampled on a grid, since the rectangles of a thing's sprites overlap each other.
float Hidden(const Rect& face, const std::vector<Rect>& over) {
    constexpr int Steps = 24;
    int hidden = 0;
    for (int row = 0; row < Steps; ++row)
        for (int column = 0; column < Steps; ++column) {
            const Vec2 at = face.min + face.Size() * Vec2{(float(column) + 0.5f) / Steps, (float(row) + 0.5f) / Steps};
            hidden += std::ranges::any_of(over, [at](const Rect& rect) { return rect.Contains(at); });
        }
    return float(hidden) / (Steps * Steps);
}

using Params = std::tuple<int, WindowSize, int>;

class WaitingDishTest : public KitchenTest, public testing::WithParamInterface<Params> {
protected:
    void SetUp() override {
        options.size = std::get<WindowSize>(GetParam());
        UpgradeAll(Restaurant(), std::get<2>(GetParam()));
        Driver().runFrame = [this](Game& game) {
            game.Step();
            ++frame;
            if (const Kitchen* kitchen = FindKitchen()) {
                Judge(*kitchen);
                JudgeCustomers(*kitchen);
            }
        };
    }

    void TearDown() override {
        Driver().runFrame = &Game::Step;
        for (const auto& [what, worst] : hidden)
            ADD_FAILURE() << what << ": " << fmt::format("{:.0f} %", 100 * worst.share) << " of it, " << worst.rects
                          << ", " << worst.frames << " frames in all, at worst " << worst.frame << " frames into the "
                          << worst.phase;
        for (const auto& [what, fault] : faults)
            ADD_FAILURE() << what << ": " << fault.rects << ", first " << fault.firstFrame << " frames ("
                          << fmt::format("{:.2f}", static_cast<float>(fault.firstFrame) / FramesPerSecond)
                          << " s) into the " << fault.phase << ", for " << fault.frames << " frames";
        KitchenTest::TearDown();
    }

    int Restaurant() const { return std::get<0>(GetParam()); }

    // The autoplayer always serves a machine's first full holder, which so never waits through a cycle. This serves
    // the holders in turn from the last, in a job of their own, so that each of them does.
    void ServeEachMachineFromTheFarEnd() {
        const std::size_t machines = FindKitchen()->Machines().size();
        for (std::size_t index = 0; index < machines; ++index) {
            StartPhase(fmt::format("round of {}'s holders", FindKitchen()->Machines()[index]->spec.name));
            Begin(Restaurant(), LevelsPerRestaurant);
            const BatchMachine& machine = *FindKitchen()->Machines()[index];
            OfferOnly(machine.spec.dish);
            std::vector<const Plate*> holders;
            for (const Plate& holder : machine.holders.plates)
                if (holder.inPlay) holders.push_back(&holder);
            const auto full = [](const Plate* holder) { return holder->status == BatchMachine::Full; };
            for (std::size_t last = holders.size(); --last > 0;) {
                WaitUntil([&] { return std::ranges::all_of(holders, full); });
                WaitUntil([&] { return FindKitchen()->customers.FindOrder(machine.spec.dish).has_value(); });
                Tap(holders[last]->object.name);
                WaitUntil([&] { return !full(holders[last]); }, 1);
            }
            WaitUntil([&] { return std::ranges::all_of(holders, full); });
        }
    }

    // Names what is played from now on, for the faults it meets.
    void StartPhase(std::string name) {
        phase = std::move(name);
        frame = 0;
        plates.clear();
    }

    // Cookers and plates in play that never held food while the rule was watched.
    std::vector<std::string> Idle() const {
        std::vector<std::string> idle;
        const Kitchen& kitchen = *FindKitchen();
        for (const auto& line : kitchen.Lines()) {
            for (const Plate& plate : line->plates.plates)
                if (plate.inPlay && !busy.contains(plate.object.name)) idle.push_back(plate.object.name);
            if (line->cookers)
                for (const Cooker& cooker : line->cookers->cookers)
                    if (cooker.inPlay && !busy.contains(cooker.object.name)) idle.push_back(cooker.object.name);
        }
        for (const auto& machine : kitchen.Machines())
            for (const Plate& holder : machine->holders.plates)
                if (holder.inPlay && !busy.contains(holder.object.name)) idle.push_back(holder.object.name);
        return idle;
    }

private:
    struct Fault {
        std::string phase, rects;
        int firstFrame = 0, lastFrame = -1, frames = 0;
    };
    struct Holding {
        int status = Plate::Empty, since = 0;
    };

    std::string phase;
    int frame = 0;
    std::map<std::string, Fault> faults;          // By what is drawn over what.
    std::map<const SceneObject*, Holding> plates; // Of this phase's scene.
    std::set<std::string, std::less<>> busy;      // The stations, by name, that have been seen with food.
    struct Hiding {
        std::string phase, rects;
        float share = 0;
        int frame = 0, frames = 0;
    };
    std::map<std::string, Hiding> hidden; // By what of the kitchen hides which customer's face or bubble.

    // A face may lie a little behind the counter's edge, or a cooker's steam; a bubble is read whole.
    void Hides(const std::string& what, const Rect& under, const std::vector<Rect>& over, float allowed) {
        const float share = Hidden(under, over);
        if (share <= allowed) return;
        Hiding& worst = hidden[what];
        ++worst.frames;
        if (share > worst.share) {
            Rect hiding;
            for (const Rect& rect : over)
                hiding = hiding.Union(rect);
            worst = {phase, fmt::format("{} over {}", Described(hiding), Described(under)), share, frame, worst.frames};
        }
    }

    // Everything of the kitchen but its room, the walls and the counter, by the thing it belongs to: a station, a tray,
    // a ring.
    static std::map<const SceneObject*, const SceneObject*> KitchenThings(const SceneObject& room) {
        std::vector<SceneObject*> owners;
        for (const auto& child : room.Children())
            if (child->name == "Worktop") {
                for (const auto& thing : child->Children())
                    owners.push_back(thing.get());
            } else if (child->name != "Wall" && !child->Children().empty()) {
                owners.push_back(child.get());
            }
        std::map<const SceneObject*, const SceneObject*> things;
        for (SceneObject* owner : owners)
            for (const SceneObject* object : ObjectsFrom(*owner))
                things.emplace(object, owner);
        return things;
    }

    void JudgeCustomers(const Kitchen& kitchen) {
        constexpr float FaceShown = 0.1f, Rounding = 0.5f;
        const Scene& scene = kitchen.object.scene;
        const std::map<const SceneObject*, const SceneObject*> things = KitchenThings(kitchen.wiring.room);
        std::vector<std::pair<const SceneObject*, std::string>> watched;
        for (const SceneObject* object : ObjectsFrom(Object("DiningRoom"))) {
            if (!object->sprite || !object->IsShown()) continue;
            const std::string& sprite = object->sprite->name;
            if (sprite.ends_with("_Face"))
                watched.emplace_back(object, sprite.substr(0, sprite.size() - 5) + "'s face");
            if (sprite == "PA_CustPop") watched.emplace_back(object, object->name);
        }
        Sprites drawn;
        for (const auto& [object, thing] : things)
            drawn.emplace(object, Drawn{});
        for (const auto& [object, name] : watched)
            drawn.emplace(object, Drawn{});
        Draw(scene, drawn);
        for (const auto& [object, name] : watched) {
            const Drawn& under = drawn.at(object);
            if (under.pixels.IsEmpty()) continue;
            std::map<const SceneObject*, std::vector<Rect>> over;
            for (const auto& [part, thing] : things) {
                const Drawn& above = drawn.at(part);
                const Vec2 shared = above.pixels.Overlap(under.pixels).Size();
                if (above.order > under.order && std::min(shared.x, shared.y) >= Rounding)
                    over[thing].push_back(above.pixels);
            }
            const bool isFace = name.ends_with("face");
            for (const auto& [thing, rects] : over)
                Hides(fmt::format("{} over {}", thing->name.empty() ? thing->sprite->name : thing->name, name),
                      under.pixels, rects, isFace ? FaceShown : 0);
        }
    }

    void Busy(const SceneObject& station) {
        if (!busy.contains(station.name)) busy.emplace(station.name);
    }

    // Food that is in its cooker, not on its way out to a plate, and what a machine is making.
    std::vector<Piece> Work(const Kitchen& kitchen) {
        std::vector<Piece> work;
        const auto gather = [&](const Station& station, const std::set<std::string>& paths) {
            for (const std::string& path : paths)
                Gather(station.object, station.Part(path), work);
        };
        for (const auto& line : kitchen.Lines()) {
            if (!line->cookers) continue;
            const Cookers& spec = line->cookers->spec;
            const std::set<std::string> paths = PartsActedOn(spec.loaded, {spec.food.part});
            for (const Cooker& cooker : line->cookers->cookers)
                if (cooker.inPlay && cooker.status != CookerStatus::Empty &&
                    cooker.status != CookerStatus::HandingOver) {
                    Busy(cooker.object);
                    gather(cooker, paths);
                }
        }
        // A machine works while its ring counts down. What it shows after that is on its way to the holders.
        for (const auto& machine : kitchen.Machines()) {
            const Machine& spec = machine->spec;
            const Station station(kitchen.wiring.room, kitchen.wiring.room.Find(spec.name));
            if (!station.Part(spec.ring).IsShown()) continue;
            std::set<std::string> paths = PartsActedOn(spec.finished);
            for (const Stage& stage : spec.cycle(WorkSeconds(kitchen.menu.restaurant, spec.holders.item), false))
                paths = PartsActedOn(stage.cues, std::move(paths));
            gather(station, paths);
        }
        return work;
    }

    // Food that lands on a plate, out of a cooker, from a tray or from a machine, is not yet waiting: it waits once
    // its plate has held it for longer than any hand-over or topping takes.
    std::vector<Piece> WaitingDishes(const Kitchen& kitchen) {
        std::vector<const PlateRow*> rows;
        for (const auto& line : kitchen.Lines())
            rows.push_back(&line->plates);
        for (const auto& machine : kitchen.Machines())
            rows.push_back(&machine->holders);

        std::vector<Piece> dishes;
        for (const PlateRow* row : rows)
            for (const Plate& plate : row->plates) {
                Holding& held = plates[&plate.object];
                if (held.status != plate.status) held = {plate.status, frame};
                if (!plate.inPlay || plate.status <= Plate::Empty || frame - held.since < FramesOf(Settle)) continue;
                Busy(plate.object);
                if (IsItsDish(row->spec)) {
                    Gather(plate.object, plate.object, dishes);
                } else {
                    for (const auto& part : plate.object.Children())
                        Gather(plate.object, *part, dishes);
                }
            }
        return dishes;
    }

    void Judge(const Kitchen& kitchen) {
        // Sprites are trimmed to their ink, so a shared strip of less than a pixel is rounding, not cover.
        constexpr float Rounding = 0.5f;
        std::vector<Piece> dishes = WaitingDishes(kitchen), work = Work(kitchen);
        Sprites drawn;
        for (const std::vector<Piece>* pieces : {&dishes, &work})
            for (const Piece& piece : *pieces)
                drawn.emplace(piece.object, Drawn{});
        Draw(kitchen.object.scene, drawn);
        for (std::vector<Piece>* pieces : {&dishes, &work}) {
            for (Piece& piece : *pieces)
                piece.drawn = drawn.at(piece.object);
            std::erase_if(*pieces, [](const Piece& piece) { return piece.drawn.pixels.IsEmpty(); });
        }
        const auto check = [&](const Piece& over, const Piece& under) {
            const Vec2 shared = over.drawn.pixels.Overlap(under.drawn.pixels).Size();
            if (over.drawn.order < under.drawn.order || std::min(shared.x, shared.y) < Rounding) return;
            // Told by whole parts, a glass rather than its straw, each where it is drawn.
            const SceneObject &dish = Head(*over.object, *over.station), &below = Head(*under.object, *under.station);
            const auto where = [&](const SceneObject& whole, const Piece& piece) {
                const auto found = drawn.find(&whole);
                return Described(found == drawn.end() || found->second.pixels.IsEmpty() ? piece.drawn.pixels
                                                                                        : found->second.pixels);
            };
            Fault& fault = faults[fmt::format("{} over {}", Named(dish, *over.station), Named(below, *under.station))];
            if (fault.frames == 0)
                fault = {phase, fmt::format("{} over {}", where(dish, over), where(below, under)), frame};
            if (fault.lastFrame != frame) {
                ++fault.frames;
                fault.lastFrame = frame;
            }
        };
        for (const Piece& dish : dishes) {
            for (const Piece& cooking : work)
                check(dish, cooking);
            for (const Piece& other : dishes)
                if (other.station != dish.station) check(dish, other);
        }
    }
};

TEST_P(WaitingDishTest, NoWaitingDishIsDrawnOverFoodAtWorkOrAnotherDishNorTheKitchenOverAFaceOrABubble) {
    StartPhase("job");
    Begin(Restaurant(), LevelsPerRestaurant);
    Autoplay(Driver());
    ServeEachMachineFromTheFarEnd();
    // A bare kitchen's single plates and cups may be served as soon as they are filled.
    if (std::get<2>(GetParam()) > 0) {
        EXPECT_THAT(Idle(), testing::IsEmpty()) << "these never held food";
    }
}

std::string KitchenAndSize(const testing::TestParamInfo<Params>& info) {
    const auto& [restaurant, size, level] = info.param;
    return fmt::format("Restaurant{}_{}x{}_{}", restaurant, size.width, size.height, level == 0 ? "Bare" : "Upgraded");
}

INSTANTIATE_TEST_SUITE_P(Kitchens, WaitingDishTest,
                         testing::Combine(testing::Range(1, RestaurantCount + 1), testing::ValuesIn(Aspects),
                                          testing::Values(0, MaxUpgradeLevel)),
                         KitchenAndSize);

} // namespace
} // namespace brimvalo
