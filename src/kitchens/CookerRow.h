#pragma once

#include "kitchens/PlateRow.h"
#include "kitchens/ProgressRing.h"

namespace brimvalo {

enum class CookerStatus { HandingOver = -1, Empty, Cooking, Cooked, Burned };

struct Cooker : Station {
    using Station::Station;

    bool inPlay = false;
    CookerStatus status = CookerStatus::Empty;
    bool clearing = false; // Its burnt food is on the way out, and can't be thrown away again.
    RunningSequence burning;
};

// The cookers of a dish line.
class CookerRow {
public:
    // Every cooker has a part of this name, which smokes while its food is burnt.
    static constexpr const char* Soot = "SootPar";

    CookerRow(Kitchen& kitchen, const Cookers& spec, PlateRow& plates);

    const Cookers& spec;
    std::deque<Cooker> cookers;

    bool HasRoom() const;
    // Puts raw food into the first free cooker, if there is one.
    void FillPan();

    void AnswerTap(Cooker& cooker) const;
    // Sends cooked food to the first plate that can take it. Anything else stays where it is.
    void MoveCookedFoodInPlate(Cooker& cooker);
    // Throws burnt food away. Anything else stays where it is.
    void DoubleTapPan(Cooker& cooker);

private:
    void ShowWhetherBought(const Cooker& cooker) const;
    float CookSeconds() const;
    void OnCooked(Cooker& cooker);
    void OnBurned(Cooker& cooker);
    // The food goes, and the cooker is free `seconds` later.
    void Vacate(Cooker& cooker, const Cue& leaving, float seconds);

    void SetStatus(Cooker& cooker, CookerStatus status) const;
    void SetLook(Cooker& cooker, Cookers::Doneness doneness) const;
    ProgressRing Ring(const Cooker& cooker) const { return ProgressRing(cooker.Part(spec.ring)); }

    Kitchen& kitchen;
    PlateRow& plates;
};

} // namespace brimvalo
