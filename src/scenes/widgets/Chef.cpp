/*
 * Assembles the chef from sprites that sway at different speeds, adding the rear parts first
 * because later children are drawn in front.
 */
#include "scenes/widgets/Chef.h"

namespace brimvalo {

Chef AddChef(SceneObject& rig, float waveDegrees) {
    using namespace clips;

    rig.Add({.at = {-28, -18}, .sprite = "Tut_LadleArm", .loop = Swing(5, 2.2f)});
    SceneObject& arm =
        rig.Add({.name = "Arm", .at = {28, -18}, .rotation = waveDegrees, .loop = Swing(waveDegrees, 0.9f)});
    SceneObject& hand = arm.Add({.name = "Hand"});
    arm.Add({.sprite = "Tut_WavingArm"});
    rig.Add({.sprite = "Tut_Body"});

    SceneObject& head = rig.Add({.name = "Tut_Head", .loop = Swing(4, 2.2f).With(Bob({0, 2}, 1.1f))});
    // The absolute value keeps the offset between 0 and -7, so the jaw only drops and never rises
    // into the skull. "Talk" then returns to "Idle".
    const Clip chatter =
        Clip::Once(1.4f, [](float t) { return Pose{.offset = {0, -7 * std::abs(Direction(1260 * t).y)}}; });
    SceneObject& jaw =
        head.Add({.sprite = "Tut_Jaw"}).Animate({.states = {{"Idle", Still()}, {"Talk", chatter, "Idle"}}});
    head.Add({.sprite = "Tut_Skull"});
    return {hand, head, jaw};
}

} // namespace brimvalo
