#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// The skeleton chef with his speech bubble, and the spotlight with the circle that the player is to tap.
struct Guide {
    SceneObject &TutBG, &TutCircle, &TutHand; // The circle and the hand move with the spotlight.
    SceneObject &TutCharObj, &chef, &jaw, &bubble, &text;

    void Enter(Vec2 at) const;
    // He takes his bubble with him.
    void Leave() const;
    Sequence Walk(Vec2 to, float seconds) const;

    void Say(std::string_view words) const;
    void Hush() const;

    Sequence Highlight(Vec2 target, float seconds) const;
    // Shows the circle, with the hand in that state.
    void Invite(std::string_view hand) const;
    // Ends with the next press on the circle.
    Sequence AwaitPress() const;
    // Invites one press, and then takes the circle and the bubble away.
    Sequence AwaitTap(std::string_view hand) const;
    void Withdraw() const;
};

} // namespace brimvalo
