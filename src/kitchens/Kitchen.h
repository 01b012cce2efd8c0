#pragma once

#include "core/CommonClass.h"
#include "engine/Script.h"
#include "kitchens/BatchMachine.h"
#include "kitchens/Line.h"
#include "kitchens/Serving.h"

namespace brimvalo {

struct KitchenWiring {
    SceneObject& room;              // Every station that the menu names is somewhere below it.
    SceneObject* Dustbin = nullptr; // In tag-driven kitchens.
    ObjectTemplate ServeObject, TrashObject;
};

// Where a lesson departs from a job. What is left out goes by the upgrades and the boosters.
struct KitchenOptions {
    std::function<int(int item)> inPlay;
    std::optional<float> cookSeconds;
    // Asked whenever food is cooked. With no answer that food never burns.
    std::function<std::optional<float>()> burnSeconds;
    std::function<int(int dish)> price;
    bool keepsScore = true; // Counts for the achievements, and takes boosters from the stock.
    bool takesTaps = true;
};

// The one mechanism behind all restaurants: sets a menu up in a room, and hands each tap to its station.
// A family adds how states are marked, taps are matched and counted, and food is thrown away.
class Kitchen : public Script {
public:
    using Action = CommonClass::Action;

    Kitchen(SceneObject& object, Menu menu, KitchenWiring wiring, CustomerFlow& customers, KitchenOptions options = {});

    const Menu menu;
    const KitchenWiring wiring;
    const KitchenOptions options;
    CustomerFlow& customers;
    Serving serving;

    void OnStart() override;
    void OnFrame() override;

    // Does what a tap on the station of that name does.
    void Tap(std::string_view station) { Dispatch(wiring.room.Find(station)); }

    const std::vector<std::unique_ptr<Line>>& Lines() const { return lines; }
    const std::vector<std::unique_ptr<BatchMachine>>& Machines() const { return machines; }

    // For the stations.

    // How many stations of that upgrade item are in play.
    int InPlay(int item) const;
    // At once if `seconds` is 0.
    void After(float seconds, Action action);
    void Report(Mishap mishap);

    // What the families do differently.

    virtual void Mark(SceneObject& station, const char* tag) const = 0;
    // Some kitchens switch food off, others leave it in a state that shows nothing.
    virtual void ShowFood(SceneObject& food, bool on) const = 0;
    virtual bool Matches(const SceneObject& hit, const SceneObject& station) const = 0;
    // Counts a tap, and tells whether it completes a double tap.
    virtual bool CountTap(const Station& station) = 0;
    virtual void TapCooker(CookerRow& row, Cooker& cooker) = 0;
    // Runs a ring down and then the action.
    virtual Sequence Countdown(SceneObject& ring, float seconds, Action action) const = 0;

    enum class Waste { Burnt, Dish };
    // Shows `sprite` being thrown away from the station, and reports it.
    virtual void Throw(Waste waste, const std::string& sprite, const Station& from) = 0;

protected:
    virtual std::unique_ptr<BatchMachine> MakeMachine(const Machine& machine) = 0;
    virtual bool TakesPress() const { return true; }

    // The first leg of every trash flight: a hop of a tenth of a second from `at` on the station. `then` gets the
    // trash.
    void Toss(const std::string& sprite, SceneObject& station, Vec2 at, std::function<void(SceneObject& trash)> then);

private:
    void SetupTable();
    void Dispatch(const SceneObject& hit);

    Station decor;
    std::vector<std::unique_ptr<Line>> lines;
    std::vector<std::unique_ptr<BatchMachine>> machines;
};

} // namespace brimvalo
