#pragma once

#include "engine/Script.h"

namespace brimvalo {

// Shows the logo for a moment, then moves on: to the tutorial until that has been begun once, else to the title.
class EntryScene : public Script {
public:
    struct Wiring {
        // Shown once every page is in: the first picture comes before the sheets of the whole run.
        SceneObject &Splash, &Tagline;
        // What each next scene shows, fetched while this one shows.
        std::vector<std::string> tutorialSheets, titleSheets;
    };

    EntryScene(SceneObject& object, Wiring wiring) : Script(object), wiring(std::move(wiring)) {}

    void OnStart() override;
    void OnFrame() override;

private:
    static std::string NextScene();
    static Sequence Redirect();

    const Wiring wiring;
};

} // namespace brimvalo
