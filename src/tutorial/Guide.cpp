/*
 * Moves and animates the guide, his bubble and the spotlight for the lessons. The methods are
 * const yet change the scene, since `Guide` holds references.
 */
#include "tutorial/Guide.h"

#include "core/CommonClass.h"
#include "core/SoundManager.h"
#include "engine/Input.h"

namespace brimvalo {

void Guide::Enter(Vec2 at) const {
    TutCharObj.position = at;
    chef.Play("Tut_CharIn");
}

void Guide::Leave() const {
    // Without this check, a second `Leave` would play his exit again.
    if (chef.IsInState("Tut_CharIn")) chef.Play("Tut_Char");
    Hush();
}

Sequence Guide::Walk(Vec2 to, float seconds) const {
    return CommonClass::MoveTo(TutCharObj, TutCharObj.WorldPosition(), to, seconds);
}

void Guide::Say(std::string_view words) const {
    text.SetText(words);
    PlayEffect("Sounds/ZoomInSFX");
    bubble.Play("Tut_PopupIn");
    jaw.Play("Talk");
}

void Guide::Hush() const {
    // Closing a closed bubble would flash it up again.
    if (bubble.IsInState("Tut_PopupIn")) bubble.Play("Tut_Popup");
}

Sequence Guide::Highlight(Vec2 target, float seconds) const {
    return CommonClass::MoveTo(TutBG, TutBG.WorldPosition(), target, seconds);
}

void Guide::Invite(std::string_view hand) const {
    TutCircle.SetActive(true);
    TutHand.Play(hand);
}

Sequence Guide::AwaitPress() const {
    do {
        // Waiting a frame before the first look keeps one press from also answering the next
        // prompt.
        co_await NextFrame();
    } while (!Input().Pressed() || !TutCircle.Covers(Input().Position()));
    PlayEffect("Sounds/ToolTapSFX");
}

Sequence Guide::AwaitTap(std::string_view hand) const {
    Invite(hand);
    co_await AwaitPress();
    // The guide himself stays; sending him off takes a `Leave`.
    Withdraw();
}

void Guide::Withdraw() const {
    TutCircle.SetActive(false);
    Hush();
}

} // namespace brimvalo
