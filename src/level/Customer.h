#pragma once

#include "engine/Script.h"

namespace brimvalo {

constexpr int CharacterCount = 9;

// How one of the characters walks, blinks, pulls faces and sounds.
class Customer : public Script {
public:
    struct Wiring {
        int character;                   // From 1.
        std::vector<SceneObject*> limbs; // With the states "Ideal" and "IdealMove".
        SceneObject &expressions, &eyeBlink;
        int walkingLayer, seatedLayer;
    };

    Customer(SceneObject& object, Wiring wiring) : Script(object), wiring(std::move(wiring)) {}

    // A walking customer passes behind those at the counter.
    void SetWalking(bool walking);
    // "Angry", "Sad" or "Happy".
    void ChangeExpression(std::string_view expression);
    void StartBlinking() { object.Start(CharEB()); }

    void Grumble() const { Say("Angry", 4); }
    void Cheer() const { Say("Happy", 5); }

private:
    Sequence CharEB();
    void Say(std::string_view mood, int variants) const;

    Wiring wiring;
    bool eyesOpen = true;
};

} // namespace brimvalo
