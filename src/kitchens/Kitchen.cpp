/*
 * Sets a menu up as lines and machines and passes each accepted press on to them. On start the
 * decor plays, the stations are built, and the customers get a callback that opens the machines. A
 * press is hit-tested once and then offered to every line and machine, which decide for themselves
 * whether it concerns them. The stations call back for amounts in play, delayed actions, mishap
 * reports and trash flights.
 */
#include "kitchens/Kitchen.h"

#include "core/GlobalManager.h"
#include "core/Progress.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace brimvalo {

namespace {

constexpr int BurnAchievement = 11;
constexpr int DiscardAchievement = 12;

} // namespace

Kitchen::Kitchen(SceneObject& object, Menu menu, KitchenWiring wiring, CustomerFlow& customers, KitchenOptions options)
    : Script(object), menu(std::move(menu)), wiring(std::move(wiring)), options(std::move(options)),
      customers(customers), serving(*this), decor(this->wiring.room, this->wiring.room) {}

void Kitchen::OnStart() {
    decor.Perform(menu.decor);
    // Comes before `StartTable`, whose callback walks the machines that are made here.
    SetupTable();
    customers.StartTable(menu.timings.target, [this] {
        for (const auto& machine : machines)
            machine->Open();
    });
}

void Kitchen::SetupTable() {
    for (const DishLine& line : menu.lines)
        lines.push_back(std::make_unique<Line>(*this, line));
    for (const Machine& machine : menu.machines)
        machines.push_back(MakeMachine(machine));

    std::vector<int> dishes;
    for (const Rung& rung : menu.ladder) {
        // Levels below 1 count as 1. At level 4, rungs of level 1 and 3 add their dishes, while
        // the trays of a rung of level 6 are switched off.
        const bool reached = rung.level <= std::max(GlobalManager::LEVELNO, 1);
        if (reached) dishes.insert(dishes.end(), rung.dishes.begin(), rung.dishes.end());
        for (const std::string& tray : rung.trays)
            wiring.room.Find(tray).SetActive(reached);
    }
    customers.SetMenu(dishes);
}

void Kitchen::OnFrame() {
    if (Time().IsPaused() || !Input().Pressed() || !TakesPress()) return;
    if (!options.takesTaps) return;
    if (const SceneObject* hit = object.scene.HitTest(Input().Position())) Dispatch(*hit);
}

void Kitchen::Dispatch(const SceneObject& hit) {
    // There is no early exit: the other stations are still asked after one has used the hit.
    for (const auto& line : lines)
        line->Dispatch(hit);
    for (const auto& machine : machines)
        machine->Dispatch(hit);
}

int Kitchen::InPlay(int item) const {
    return options.inPlay ? options.inPlay(item) : UpgradedAmount(menu.restaurant, item);
}

void Kitchen::After(float seconds, Action action) {
    // With no time to wait the action runs before this returns, so callers must have their state
    // ready first.
    if (seconds > 0)
        object.Start(CommonClass::ChangeTag(seconds, std::move(action)));
    else
        action();
}

void Kitchen::Report(Mishap mishap) {
    // Only the achievements depend on the option; the customers hear of every mishap.
    if (options.keepsScore) CountForAchievements({mishap == Mishap::Overcooked ? BurnAchievement : DiscardAchievement});
    customers.Report(mishap);
}

void Kitchen::Toss(const std::string& sprite, SceneObject& station, Vec2 at, std::function<void(SceneObject&)> then) {
    SceneObject& trash = wiring.TrashObject(station);
    const Vec2 from = station.ToRoot()(at);
    trash.SetSprite(sprite);
    trash.Play("PC_Throw");
    // `then` gets the trash before the discard is reported.
    object.Start(CommonClass::MoveTo(trash, from, from + Vec2{0, 40}, 0.1f, [this, &trash, then] {
        then(trash);
        Report(Mishap::Discarded);
    }));
}

} // namespace brimvalo
