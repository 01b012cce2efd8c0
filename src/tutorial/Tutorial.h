#pragma once

#include "kitchens/Kitchen.h"
#include "tutorial/Guide.h"

namespace brimvalo {

// The first run: the guide leads the player through restaurant 1, one tap at a time, and then hands over to its first
// job. The customers are those of any job, except that they never give up and nothing is stored about them.
class Tutorial : public CustomerFlow {
public:
    // Where the spotlight and the guide are for one lesson.
    struct Mark {
        Vec2 target, chef;
    };
    struct Marks {
        Mark greeting, bread, toast, plate, coffee, goal, burnt, discarded, topPanel;
        float boosterCircle; // The scale at which the circle fits round a booster button.
    };

    // Makes the first job the current one, for the top panel and the dishes. Call it before building the scene.
    static void ChooseFirstJob();
    // How the kitchen differs from that of a job.
    static Menu KitchenMenu();
    static KitchenOptions Options();

    Tutorial(SceneObject& object, Wiring room, const Guide& guide, const Marks& marks);

    // Set once it has been built on this flow.
    Kitchen* kitchen = nullptr;

    void StartTable(float, std::function<void()> onPlay) override;
    void Report(Mishap mishap) override { lastMishap = mishap; }

private:
    void OnLastCustomerLeaving() override { allGone = true; }

    Sequence TutorialProcess();
    Sequence Greet();
    Sequence TeachToast();
    Sequence TeachCoffee();
    Sequence TeachBurning();
    Sequence TeachTopPanel();
    Sequence TeachBoosters();
    Sequence HandOver();

    Sequence PutBreadIn();
    Sequence Prompt(std::string_view words);
    Sequence AwaitCustomer();

    const Guide guide;
    const Marks marks;
    std::function<void()> onPlay;
    std::optional<Mishap> lastMishap;
    bool allGone = false;
};

} // namespace brimvalo
