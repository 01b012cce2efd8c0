#pragma once

#include "engine/SceneObject.h"
#include "kitchens/Cue.h"

namespace brimvalo {

// An object of the kitchen that cues are played on: a tray, a cooker, a plate, a machine, or the room itself.
class Station {
public:
    Station(SceneObject& room, SceneObject& object, int index = 0) : object(object), index(index), room(room) {}

    SceneObject& object;
    const int index; // In its row.

    // Takes a path as a cue gives it.
    SceneObject& Part(const std::string& path) const;

    void Perform(const Cue& cue);
    void Perform(const Cues& cues);
    // Drops the delayed cues that are still to come.
    void CancelPending();

private:
    void Act(const Cue& cue);

    SceneObject& room;
    std::vector<RunningSequence> pending;
};

} // namespace brimvalo
