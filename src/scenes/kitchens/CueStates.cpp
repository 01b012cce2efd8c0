#include "scenes/kitchens/CueStates.h"

#include "kitchens/Station.h"

namespace brimvalo {

namespace {

constexpr const char* IdleState = "Idle";

Clip StockClip(Motion motion) {
    switch (motion) {
    case Motion::Empty: return clips::Hidden();
    case Motion::Arrive: return clips::Drop(30, 0.28f);
    case Motion::Leave: return clips::Tween({}, {.offset = {0, 40}}, 0.22f).With(clips::FadeOut(0.12f).After(0.1f));
    case Motion::Work: return clips::Bob({0, 1.5f}, 0.5f).With(clips::Swing(1.5f, 0.8f));
    case Motion::Bump: return clips::Hop(10, 0.25f);
    case Motion::Squash: return clips::Squash(0.1f);
    case Motion::Rest: break;
    }
    return clips::Still();
}

/// Every cue that can be played, by the part it is played on, with its names filled in.
class CueCollector {
public:
    CueCollector(SceneObject& room, const Menu& menu) : room(room), menu(menu) {
        Add(Station(room, room), menu.decor);
        for (const DishLine& line : menu.lines)
            AddLine(line);
        for (const Machine& machine : menu.machines)
            AddMachine(machine);
    }

    std::map<SceneObject*, Cues> byPart;

private:
    void Add(const Station& station, const Cues& cues) {
        for (Cue cue : cues) {
            cue.name = cue.NameOf(station.index);
            cue.trigger = ForStation(cue.trigger, station.index);
            byPart[&station.Part(cue.part)].push_back(cue);
        }
    }

    void Add(const std::vector<std::string>& row, std::initializer_list<Cues> lists) {
        for (int index = 0; index < std::ssize(row); ++index)
            for (const Cues& cues : lists)
                Add(Station(room, room.Find(row[index]), index), cues);
    }

    void AddTray(const Tray& tray) {
        Add({tray.name}, {menu.TapAnimation(tray)});
        if (tray.flourish) Add({tray.name}, {tray.flourish->start, tray.flourish->end});
    }

    std::vector<std::string> AddPlates(const Plates& plates) {
        const auto row = menu.Row(plates.stations, plates.item);
        Add(row, {plates.setUp, plates.tapped, plates.emptied});
        return row;
    }

    void AddLine(const DishLine& line) {
        const auto plates = AddPlates(line.plates);
        for (const Layer& layer : line.Layers())
            Add(plates, {{layer.Idle(), layer.In()}});
        const auto addition = [&](const Tray& tray, const Addition& adds) {
            AddTray(tray);
            Add(plates, {adds.cues, adds.landed});
            for (const Step& step : adds.steps)
                Add(plates, {step.cues});
        };
        for (const Topping& topping : line.toppings)
            addition(topping.tray, topping.adds);
        if (!line.cookers) return;
        const Cookers& cookers = *line.cookers;
        addition(cookers.tray, cookers.adds);
        Add(menu.Row(cookers.stations, cookers.item), {{cookers.food.Idle(), cookers.food.In(), cookers.FoodLeaves()},
                                                       cookers.setUp,
                                                       cookers.tapped,
                                                       cookers.loaded,
                                                       cookers.cooked,
                                                       cookers.blocked,
                                                       cookers.emptied,
                                                       cookers.cleared});
    }

    void AddMachine(const Machine& machine) {
        Add(AddPlates(machine.holders), {machine.filled});
        Add({machine.name}, {machine.finished, machine.tapped.value_or(Cues{})});
        // The slow cycle has every state that the instant one has.
        for (const Stage& stage : machine.cycle(WorkSeconds(menu.restaurant, machine.holders.item), false))
            Add({machine.name}, {stage.cues});
    }

    SceneObject& room;
    const Menu& menu;
};

bool IsState(const Cue& cue) {
    return cue.act == Cue::Act::Play && !cue.name.empty();
}

/// What comes and goes starts out of sight; anything else starts at rest.
Animation::State DefaultState(const Cues& cues, const std::optional<Clip>& loop) {
    if (loop) return {IdleState, *loop};
    for (const Motion motion : {Motion::Empty, Motion::Arrive, Motion::Rest}) {
        const auto found =
            std::ranges::find_if(cues, [&](const Cue& cue) { return IsState(cue) && cue.motion == motion; });
        if (found == cues.end()) continue;
        if (motion == Motion::Arrive) return {IdleState, clips::Hidden()};
        return {found->name, StockClip(motion)};
    }
    return {IdleState, clips::Still()};
}

Animation AnimationOf(const Cues& cues, const OwnClips& own) {
    Animation animation{.states = {DefaultState(cues, own.loop)}};
    const std::string first = animation.states.front().name;
    const auto named = [&](const std::string& name) {
        return std::ranges::find(animation.states, name, &Animation::State::name);
    };

    for (const Cue& cue : cues) {
        if (cue.act == Cue::Act::Flag) animation.booleans.push_back({cue.name, cue.name, first});
        if (!IsState(cue) && cue.act != Cue::Act::Flag) continue;
        if (!cue.trigger.empty()) animation.triggers.push_back({cue.trigger, cue.name});
        const bool backToLoop = own.loop && (cue.motion == Motion::Bump || cue.motion == Motion::Squash);
        if (named(cue.name) == animation.states.end())
            animation.states.push_back({cue.name, StockClip(cue.motion), backToLoop ? first : ""});
    }
    for (const Animation::State& state : own.states) {
        if (const auto stock = named(state.name); stock != animation.states.end())
            *stock = state;
        else
            animation.states.push_back(state);
    }
    return animation;
}

} // namespace

void AnimateRoom(SceneObject& room, const Menu& menu, const std::map<SceneObject*, OwnClips>& own) {
    std::map<SceneObject*, Cues> byPart = CueCollector(room, menu).byPart;
    for (const auto& [part, clips] : own)
        byPart.try_emplace(part);

    for (const auto& [part, cues] : byPart) {
        const auto clips = own.find(part);
        const Animation animation = AnimationOf(cues, clips == own.end() ? OwnClips{} : clips->second);
        if (clips != own.end() || std::ranges::any_of(cues, IsState) || !animation.booleans.empty())
            part->Animate(animation);
        if (std::ranges::count(cues, Cue::Act::Show, &Cue::act) > 0) part->SetActive(false);
    }
}

} // namespace brimvalo
