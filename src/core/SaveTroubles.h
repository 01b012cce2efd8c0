#pragma once

#include "engine/Handle.h"
#include "engine/Script.h"
#include "platform/Device.h"

#include <deque>

namespace brimvalo {

// Tells the player in the message box what went wrong with the save, each trouble once: it stays until the player
// closes it, and comes again in the next scene if its own went first. In a kitchen it waits for the game to pause.
class SaveTroubles : public Script {
public:
    using Script::Script;

    void OnFrame() override;

private:
    std::deque<SaveTrouble> waiting;
    Handle box; // Where the first of them shows.
};

} // namespace brimvalo
