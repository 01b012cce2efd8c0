/*
 * Switches a customer's walk, face and voice on request, while CharEB blinks her eyes in an
 * endless loop. ChangeExpression and the loop share eyesOpen, which keeps the eyelids off a face
 * that has its eyes shut.
 */
#include "level/Customer.h"

#include "core/SoundManager.h"
#include "engine/Random.h"

namespace brimvalo {

void Customer::SetWalking(bool walking) {
    object.layer = walking ? wiring.walkingLayer : wiring.seatedLayer;
    object.SetBool("Walk", walking);
    for (SceneObject* limb : wiring.limbs)
        limb->Play(walking ? "IdealMove" : "Ideal");
}

void Customer::ChangeExpression(std::string_view expression) {
    for (const auto& face : wiring.expressions.Children())
        face->SetActive(face->name.ends_with(expression));
    // A laughing face has its eyes shut already.
    eyesOpen = expression != "Happy";
}

Sequence Customer::CharEB() {
    while (true) {
        co_await Wait(DecorRandom().Between(1.75f, 2));
        wiring.eyeBlink.SetActive(eyesOpen);
        co_await Wait(DecorRandom().Between(0.1f, 0.2f));
        wiring.eyeBlink.SetActive(false);
    }
}

void Customer::Say(std::string_view mood, int variants) const {
    const int n = wiring.character;
    const bool girl = n == 1 || n == 2 || n == 6 || n == 8;
    // Range leaves out its upper end, so 4 variants need 5 here and give the numbers 1 to 4.
    PlayEffect(fmt::format("Sounds/{}{}SFX_{}", mood, girl ? 'G' : 'B', DecorRandom().Range(1, variants + 1)));
}

} // namespace brimvalo
