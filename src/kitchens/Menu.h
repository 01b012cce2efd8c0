#pragma once

#include "kitchens/Cue.h"

#include <functional>
#include <optional>

// A kitchen as data. Stations are named here and found in the scene's room; a row of stations called "FryPan" is
// the objects "FryPan_0", "FryPan_1" and so on. An `item` is one of the restaurant's upgrade items.

namespace brimvalo {

// A piece of food that comes and goes on a station, with the states it does so in.
struct Layer {
    std::string part;
    std::string in;
    std::string idle;    // Shows nothing. May be missing where the part leaves or is switched off instead.
    std::string trigger; // If set, `in` is reached through this trigger and `idle` through its own name.

    Cue In() const;
    Cue Idle() const;
};

// A layer whose states are `states` with "_In" and "_Idle" appended.
Layer InOrIdle(const std::string& part, const std::string& states);

// A layer that arrives in its idle state's name with "In" appended.
Layer Idling(const std::string& part, const std::string& idle);

// An animation of a tray that further taps don't restart.
struct Flourish {
    Cues start;
    float seconds = 0;
    Cues end;
    float endAfterUse = 0;  // If set, the tray is also free again this long after every tap that loads a cooker.
    bool onlyOnUse = false; // It plays only when the tap loads a cooker.
};

struct Tray {
    std::string name;
    int item = 0;               // What it adds to the price of a dish.
    std::optional<Cues> tapped; // Besides the tap sound. The family's usual squash if not given.
    bool needsRoom = false;     // While no cooker is free and no flourish plays, it doesn't even answer.
    std::optional<Flourish> flourish;
};

// A plate's recipe status is 0 when it is empty, and rises step by step as the dish is built.
struct Step {
    int from = 0;
    int to = 1;
    std::vector<Layer> layers; // For this step alone.
    Cues cues;
};

// Something that goes onto a plate: from a tray, or out of a cooker.
struct Addition {
    std::vector<Step> steps = {Step{}};
    std::vector<Layer> layers;
    Cues cues;
    Cues landed;
    float seconds = 0; // The plate is busy this long. The kitchen's usual time if 0.
};

struct Topping {
    Tray tray;
    Addition adds;
};

// How a cooker that is not bought yet looks.
enum class Lock {
    Absent,
    Overlay,       // Absent, with the object `lock` in its place.
    TaggedOverlay, // The same, and the overlay takes the cooker's tag.
    Child,         // In view under its part `lock`.
    OwnSprite,     // In view; its own sprite is the lock, and turns clear when it is bought.
};

// When a cooker whose food was taken gets its raw sprite back.
enum class RawAgain { WhenTaken, WhenFree, WhenLoaded };

struct Cookers {
    Tray tray;
    std::string stations;
    int item = 0; // How many are in play, and how long they take.
    std::string ring = "ProgP";
    Lock locking = Lock::Absent;
    std::string lock;

    Layer food;
    std::string foodOut; // The state in which the food leaves; without one it goes idle at once.
    std::string sprites; // With 1, 2 and 3 appended: raw, cooked and burnt.
    int firstSprite = 1; // For a sheet that numbers them from elsewhere.
    RawAgain rawAgain = RawAgain::WhenFree;

    Cues setUp;
    Cues tapped;
    Cues loaded;
    Cues cooked;
    Cues blocked; // Tapped when cooked, with no plate to go to.
    Cues emptied; // The food is taken or thrown away.
    Cues taken;   // After `emptied`, when it goes to a plate.
    Cues cleared; // Free again.
    bool burntFlies = true;

    Addition adds;

    enum class Doneness { Raw, Cooked, Burnt };
    std::string FoodSprite(Doneness doneness) const;
    Cue FoodLeaves() const;
};

struct Plates {
    std::string stations;
    int item = 0;       // How many are in play.
    std::string dish;   // The part that carries the dish and takes taps of its own, if it isn't the plate itself.
    int dishOffset = 0; // Added to a recipe status, gives the dish code.
    int firstDish = 1;  // Lower statuses can be neither served nor thrown away.
    std::vector<int> achievements;
    bool bareBaseCountsTaps = false; // A tap on a plate below `firstDish` still takes part in double taps.

    Cues setUp;
    Cues tapped;
    Cues rimTapped; // Before `tapped`, when the tap missed the `dish` part.
    Cues emptied;   // Besides every layer going idle.
};

struct DishLine {
    std::optional<Cookers> cookers;
    Plates plates;
    std::vector<Topping> toppings; // A bun or any other base that needs no cooking is a step from status 0.

    // Every layer that a plate of this line can show.
    std::vector<Layer> Layers() const;
};

// A stretch of a batch machine's cycle.
struct Stage {
    Cues cues;
    std::optional<float> ring; // Counts the ring down over this time.
    std::optional<float> wait;
    bool untilRingEnds = false;
};

// Fills its holders by itself, with one dish that never burns and is never thrown away.
struct Machine {
    std::string name;
    int dish = 0;
    int item = 0; // The price of the dish. The holders' item gives the time of a cycle.
    std::string ring = "ProgP";
    // The cycle for a machine of that many seconds, with or without the Instant Cooker.
    std::function<std::vector<Stage>(float seconds, bool instant)> cycle;
    Cues finished;
    std::optional<Cues> tapped;  // The machine itself answers taps only if this is given.
    bool restartsAtOnce = false; // Under the Instant Cooker every serve starts a cycle, even while one runs.

    Plates holders;
    Cues filled;
    float servedSeconds = 0; // A served holder is busy this long. The kitchen's usual time if 0.
};

// What joins the menu from a level on.
struct Rung {
    int level = 1;
    std::vector<int> dishes;
    std::vector<std::string> trays;
};

// In seconds.
struct Timings {
    float target = 3;   // The target pop-up stays.
    float travel = 0;   // Cooked food is between cooker and plate; if set, the cooker is free after it.
    float handOver = 0; // Cooked food settles on its plate.
    float topping = 0;
    float served = 0;       // A plate is free again after a serve.
    float plateThrown = 0;  // A plate is free again after its dish is thrown away.
    float cookerThrown = 0; // The same for a cooker.
    float trashFlight = 0;
};

enum class Family { Tag, Status };

struct Menu {
    int restaurant = 0;
    Family family = Family::Tag;
    Timings timings;
    bool steppedRings = false; // For a status-driven kitchen; a tag-driven one's rings always move in steps.
    std::vector<DishLine> lines;
    std::vector<Machine> machines;
    std::vector<Rung> ladder;
    Cues decor; // Played on the room when the scene starts.

    Cues TapAnimation(const Tray& tray) const;
    // The names of a row's stations, bought or not.
    std::vector<std::string> Row(const std::string& stations, int item) const;
};

// An item's amount and working time at the level to which the player has upgraded it.
int UpgradedAmount(int restaurant, int item);
float WorkSeconds(int restaurant, int item);

} // namespace brimvalo
