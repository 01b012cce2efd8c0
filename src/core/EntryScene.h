#pragma once

#include "engine/Script.h"

namespace brimvalo {

// Shows the logo for a moment, then moves on: to the tutorial until that has been begun once, else to the title.
class EntryScene : public Script {
public:
    using Script::Script;

    void OnStart() override { object.Start(Redirect()); }

private:
    static Sequence Redirect();
};

} // namespace brimvalo
