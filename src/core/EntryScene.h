#pragma once

#include "engine/Script.h"

#include <cstdint>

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
    void OnFrame() override { ShowSplashOnceThere(); }

private:
    static std::string NextScene();
    void ShowSplashOnceThere();
    Sequence Redirect() const;

    const Wiring wiring;
    std::int64_t splashFrame = 0; // The real frame in which it showed.
};

} // namespace brimvalo
