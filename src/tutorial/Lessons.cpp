// The tutorial's script, from the greeting to the first job.

#include "engine/SceneManager.h"
#include "tutorial/Tutorial.h"

namespace brimvalo {

// Each lesson is awaited, since it builds on what the one before left behind: the guide's place,
// the customers and the last mishap.
Sequence Tutorial::TutorialProcess() {
    co_await Greet();
    co_await TeachToast();
    co_await TeachCoffee();
    co_await TeachBurning();
    co_await TeachTopPanel();
    co_await TeachBoosters();
    co_await HandOver();
}

Sequence Tutorial::Greet() {
    guide.Enter(marks.greeting.chef);
    // Greeting waits are in real time because `StartTable` has set the time scale to 0.
    co_await WaitRealTime(0.5f);
    guide.Say("Welcome to Brimvalo!\nLet's get cooking.");
    co_await WaitRealTime(2.5f);
    guide.Leave();
    co_await WaitRealTime(1);

    Time().timeScale = 1;
    onPlay();
    // Started without being awaited, so that customers come and go while the lessons run.
    object.Start(SetCutomer());
}

Sequence Tutorial::TeachToast() {
    co_await guide.Highlight(marks.bread.target, 0.25f);
    guide.Enter(marks.bread.chef);
    co_await Wait(0.5f);
    guide.Say("First Tap the Bread");
    co_await WaitRealTime(0.5f);
    co_await PutBreadIn();

    // With the half second that `PutBreadIn` spends on the spotlight, this makes 3.5 seconds, just
    // over the `cookSeconds` of 3 in `Options`. Change the two together.
    co_await Wait(3);
    guide.Enter(marks.toast.chef);
    co_await Prompt("The Toast is ready!");
    co_await guide.AwaitTap("Tut_Hand2");
    // The kitchen is set not to take taps, so the script passes on the press that the circle
    // received.
    kitchen->Tap("Toasters_0");
    guide.Leave();
    co_await guide.Highlight(marks.plate.target, 0.5f);

    guide.Enter(marks.plate.chef);
    co_await Prompt("Smells good!\nTap to serve it!");
    co_await guide.AwaitTap("Tut_Hand2");
    kitchen->Tap("PToasts_0");
}

Sequence Tutorial::TeachCoffee() {
    // The spotlight moves alongside the walk and, at 0.25 against 0.5 seconds, arrives first.
    object.Start(guide.Highlight(marks.coffee.target, 0.25f));
    co_await guide.Walk(marks.coffee.chef, 0.5f);
    co_await Prompt("This customer needs coffee!");
    co_await guide.AwaitTap("Tut_Hand2");
    kitchen->Tap("CCups_0");

    guide.TutBG.position = marks.goal.target;
    co_await guide.Walk(marks.goal.chef, 0.5f);
    co_await Wait(0.5f);
    guide.Say("Serve dishes to earn enough coins to reach the goal!");
    co_await Wait(1.5f);
    guide.Leave();
}

Sequence Tutorial::TeachBurning() {
    co_await guide.Highlight(marks.bread.target, 0.25f);
    co_await PutBreadIn();
    // `Report` sets `lastMishap`; while it is still empty, it also counts as unequal and the wait
    // goes on.
    while (lastMishap != Mishap::Overcooked)
        co_await NextFrame();

    co_await Wait(0.5f);
    guide.Enter(marks.burnt.chef);
    co_await Prompt("The toast is burned!\nDouble tap the toaster to remove burned food");
    // `AwaitTap` would remove the circle after one press, but this lesson needs several.
    guide.Invite("Tut_Hand2");
    while (lastMishap != Mishap::Discarded) {
        co_await guide.AwaitPress();
        kitchen->Tap("Toasters_0");
    }
    // He stays on stage, as `TeachTopPanel` walks him on from here.
    guide.Withdraw();
}

Sequence Tutorial::TeachTopPanel() {
    object.Start(guide.Highlight(marks.topPanel.target, 0.25f));
    co_await guide.Walk(marks.discarded.chef, 0.25f);
    co_await Wait(0.5f);
    object.Start(guide.Walk(marks.topPanel.chef, 0.25f));
    co_await Wait(0.5f);
    guide.Say("Total customers you need to serve");
    co_await Wait(3.5f);
}

Sequence Tutorial::TeachBoosters() {
    SceneObject &instant = Panel().Extra(1), &magic = Panel().Extra(2);

    // The new scale also serves the second booster; no later step shows the circle.
    guide.TutCircle.scale = Vec2{1, 1} * marks.boosterCircle;
    instant.SetActive(true);
    object.Start(guide.Highlight(instant.WorldPosition(), 0.5f));
    co_await Wait(0.25f);
    guide.Say("Instant Serve\nServe anyone customer instantly!");
    co_await Wait(0.5f);
    co_await guide.AwaitTap("Tut_HandIdeal");
    co_await AwaitCustomer();
    kitchen->serving.InstaBoostCall();

    magic.SetActive(true);
    guide.Enter(marks.topPanel.chef);
    co_await guide.Highlight(magic.WorldPosition(), 0.25f);
    guide.Say("Magic Serve\nServes all the waiting customers!");
    co_await Wait(0.5f);
    co_await guide.AwaitTap("Tut_HandIdeal");
    co_await AwaitCustomer();
    kitchen->serving.MagicBoostCall();
}

Sequence Tutorial::HandOver() {
    guide.Enter(marks.topPanel.chef);
    guide.TutBG.position = marks.goal.target;
    co_await Wait(0.5f);
    guide.Say("You're good to go\nStart serving your customers");
    co_await Wait(2.5f);
    guide.Leave();
    co_await Wait(0.25f);
    Scenes().Load("Table1");
}

Sequence Tutorial::PutBreadIn() {
    co_await guide.AwaitTap("Tut_Hand1");
    kitchen->Tap("Bread");
    guide.Leave();
    // Leaves the spotlight on the toaster, where both callers go on.
    co_await guide.Highlight(marks.toast.target, 0.5f);
}

// Gives the guide time to arrive, and his bubble time to open.
Sequence Tutorial::Prompt(std::string_view words) {
    co_await Wait(0.5f);
    guide.Say(words);
    co_await Wait(0.35f);
}

// A booster with nobody to serve would do nothing, and the lesson would be lost.
Sequence Tutorial::AwaitCustomer() {
    // Any of the three places will do. `allGone` ends the wait once the last customer is leaving,
    // so the script can't hang here.
    while (!allGone && !Accepts(0) && !Accepts(1) && !Accepts(2))
        co_await NextFrame();
}

} // namespace brimvalo
