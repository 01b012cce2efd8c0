#include "scenes/kitchens/KitchenRoom.h"

#include "engine/Scene.h"
#include "scenes/kitchens/CueStates.h"
#include "scenes/level/Level.h"
#include "scenes/level/ProgressRing.h"

namespace brimvalo {

namespace {

constexpr int WorktopLayer = 10;
constexpr int SootLayer = 15;
constexpr int FlightLayer = 30;

/// No tap area is smaller than this, either way.
constexpr float Finger = 56;

/// What the object and its parts draw, in its own space.
Rect DrawnBounds(const SceneObject& object) {
    Rect bounds = object.SpriteBounds();
    for (const auto& child : object.Children())
        if (const Rect inner = DrawnBounds(*child); !inner.IsEmpty())
            bounds = bounds.Union(Transform::Of(child->position, child->scale, child->rotation)(inner));
    return bounds;
}

class RoomBuilder {
public:
    RoomBuilder(SceneObject& room, const Menu& menu, const KitchenLayout& layout) : room(room), menu(menu) {
        room.Add({.sprite = fmt::format("T{}_Wall", menu.restaurant), .layer = layers::Wall - 5});
        AddAll(room.Add({.name = "Wall", .layer = layers::Wall}), layout.wall, layers::Wall, 0);
        room.Add({.sprite = fmt::format("T{}_Counter", menu.restaurant)});
        AddAll(room.Add({.name = "Worktop", .layer = WorktopLayer}), layout.worktop, WorktopLayer, 0);

        for (const DishLine& line : menu.lines) {
            FitPlates(line.plates);
            if (line.cookers) FitCookers(*line.cookers);
            for (const Topping& topping : line.toppings)
                MakeTappable(room.Find(topping.tray.name));
        }
        for (const Machine& machine : menu.machines) {
            SceneObject& object = room.Find(machine.name);
            FitPlates(machine.holders);
            if (machine.tapped) MakeTappable(object);
            AddRing(object, machine.ring);
        }
        AnimateRoom(room, menu, clips);
    }

private:
    void AddAll(SceneObject& parent, const Parts& parts, int layer, int index) {
        for (const Part& part : parts) {
            if (part.row.empty()) Add(parent, part, part.name, part.at, layer, index);
            for (int copy = 0; copy < std::ssize(part.row); ++copy)
                Add(parent, part, (part.name.empty() ? part.sprite : part.name) + "_{i}", part.row[copy] + part.at,
                    layer, copy);
        }
    }

    void Add(SceneObject& parent, const Part& part, const std::string& name, Vec2 at, int layer, int index) {
        SceneObject& object = parent.Add({.name = ForStation(name, index),
                                          .at = at,
                                          .scale = part.scale,
                                          .flipped = part.flipped,
                                          .rotation = part.rotation,
                                          .sprite = ForStation(part.sprite, index),
                                          .tint = part.tint,
                                          .tapArea = part.tapArea});
        object.scale = object.scale * part.stretch;
        if (part.depth != 0) object.layer = layer + part.depth;
        if (part.particles) object.Emit(*part.particles);
        if (part.ring) ringPlaces[&object] = *part.ring;
        // Neighbours in a row keep out of step.
        if (part.loop) clips[&object].loop = part.loop->From(0.7f * static_cast<float>(index));
        for (const auto& [state, clip, then] : part.states)
            clips[&object].states.push_back({ForStation(state, index), clip, ForStation(then, index)});
        AddAll(object, part.parts, layer, index);
    }

    static Vec2 FingerIn(const SceneObject& object) {
        const Transform toRoot = object.ToRoot();
        return {Finger / toRoot.right.Length(), Finger / toRoot.up.Length()};
    }

    static void MakeTappable(SceneObject& station) {
        if (!station.tapArea.IsEmpty()) return;
        const Rect drawn = DrawnBounds(station);
        const Vec2 least = FingerIn(station);
        station.tapArea = drawn.Union(Box(least.x, least.y, drawn.Centre()));
    }

    void FitPlates(const Plates& plates) {
        for (int index = 0; const std::string& name : menu.Row(plates.stations, plates.item)) {
            SceneObject& plate = room.Find(name);
            MakeTappable(plate);
            if (plates.dish.empty()) continue;
            // The dish takes the middle of its plate's taps.
            SceneObject& dish = plate.Find(ForStation(plates.dish, index++));
            const Vec2 size = FingerIn(dish);
            dish.tapArea = Box(size.x, size.y, dish.ToRoot().Undo(plate.ToRoot()(plate.tapArea.Centre())));
        }
    }

    void FitCookers(const Cookers& cookers) {
        MakeTappable(room.Find(cookers.tray.name));
        for (int index = 0; const std::string& name : menu.Row(cookers.stations, cookers.item)) {
            SceneObject& cooker = room.Find(name);
            SceneObject& food = cookers.food.part.empty() ? cooker : cooker.Find(cookers.food.part);
            food.SetSprite(cookers.FoodSprite(Cookers::Doneness::Raw));
            MakeTappable(cooker);
            AddRing(cooker, ForStation(cookers.ring, index++));

            ParticleStyle soot = *Smoke({}).particles;
            soot.rate = 7;
            soot.tint = Rgb(0x4a4058).Faded(0.85f);
            SceneObject& emitter = cooker.Add({.name = CookerRow::Soot, .layer = SootLayer}).Emit(soot);
            emitter.SetWorldPosition(food.ToRoot()(food.SpriteBounds().Centre()) + Vec2{0, 28});
        }
    }

    void AddRing(SceneObject& station, const std::string& path) {
        const auto given = ringPlaces.find(&station);
        const Vec2 place = given != ringPlaces.end() ? given->second : DrawnBounds(station).max - Vec2{12, 10};
        const bool apart = path.front() == '/';
        SceneObject& ring = AddProgressRing(apart ? room : station, {}, path.substr(apart));
        ring.SetWorldPosition(station.ToRoot()(place));
        // Every ring is the same size and way round, whatever it hangs on.
        const Transform above = ring.parent->ToRoot();
        ring.scale = {1 / above.right.x, 1 / above.up.y};
    }

    SceneObject& room;
    const Menu& menu;
    std::map<SceneObject*, OwnClips> clips;
    std::map<const SceneObject*, Vec2> ringPlaces;
};

SceneObject& AddServeObject(SceneObject& parent) {
    return parent.Add({.name = "ServeObject", .layer = FlightLayer, .loop = clips::Squash(-0.2f, 0.25f)});
}

ObjectTemplate TrashTemplate(const Menu& menu) {
    const char* name = menu.family == Family::Tag ? "TrashObject" : "TrashObj";
    return [name, seconds = 0.1f + menu.timings.trashFlight](SceneObject& parent) -> SceneObject& {
        const Clip tumble = clips::Tween({}, {.scale = {0.55f, 0.55f}, .rotation = 300}, seconds, ease::In)
                                .With(clips::FadeOut(0.1f).After(seconds - 0.1f));
        return parent.Add({.name = name, .layer = FlightLayer}).Animate({.states = {{"PC_Throw", tumble}}});
    };
}

} // namespace

KitchenWiring AddKitchenRoom(Scene& scene, const Menu& menu, const KitchenLayout& layout) {
    scene.Use("CommonItems");
    scene.Use(fmt::format("Tables/Table_{}", menu.restaurant));
    SceneObject& room = scene.world.Add({.name = "Kitchen"});
    const RoomBuilder built(room, menu, layout);

    KitchenWiring wiring{.room = room, .ServeObject = AddServeObject, .TrashObject = TrashTemplate(menu)};
    if (menu.family == Family::Tag) {
        wiring.Dustbin = &room.Find("Dustbin");
        wiring.Dustbin->Animate({.states = {{"Idle", clips::Still()}, {"Gulp", clips::Squash(0.2f), "Idle"}}});
    }
    return wiring;
}

} // namespace brimvalo
