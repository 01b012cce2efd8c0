/*
 * Assembles a customer from sprites hung on one root object and attaches the Customer that drives
 * them. Movement has two levels: the root bobs or walks as a whole, while cape, face and hands
 * swing on their own hinges. A table of gaits sets the pace and size of both, so that the same rig
 * moves differently for each character.
 */
#include "scenes/level/Level.h"
#include "scenes/level/Pieces.h"

namespace brimvalo {
namespace {

constexpr Vec2 Neck{0, 64}, Shoulder{34, 44};

// How a character moves. A stride is two steps.
struct Gait {
    // Stride and breath are periods, bounce is the height of a hop and lean the angle of a swing.
    float stride, bounce, lean, breath;
};

// The rows follow the character numbers, which start at 1: character 1 reads row 0. A number
// outside 1 to CharacterCount would read past the table.
constexpr Gait Gaits[CharacterCount] = {
    {0.8f, 9, 2.5f, 2.4f},  // witch
    {1.9f, 14, 3, 2},       // ghost girl: floats
    {1.1f, 4, 1, 3},        // vampire: glides
    {1.2f, 6, 5, 3.2f},     // mummy: shuffles
    {1.1f, 11, 4.5f, 3.4f}, // stitched monster: stomps
    {0.66f, 12, 2, 2},      // cat girl
    {0.74f, 10, 3, 1.7f},   // werewolf
    {0.62f, 14, 2, 1.9f},   // devil girl: skips
    {0.9f, 8, 6, 2.8f},     // scarecrow: flops
};

void AddExpressions(SceneObject& group, const std::string& prefix) {
    // The calm face is the one that starts active; the other moods start hidden, each with its
    // sign as a child that shows and hides with it.
    group.Add({.sprite = prefix + "Calm"});
    const auto add = [&](const std::string& mood, const Clip& sign) {
        SceneObject& face = group.Add({.sprite = prefix + mood, .active = false});
        face.Add({.at = {-44, 118}, .sprite = "PA_Mood" + mood, .loop = clips::PopIn().With(sign)});
    };
    add("Happy", clips::Pulse(0.15f, 0.6f));
    add("Angry", clips::Pulse(0.18f, 0.45f));
    add("Sad", clips::Bob({0, 3}, 1));
}

} // namespace

Customer& AddCustomer(SceneObject& parent, int character) {
    const auto [stride, bounce, lean, breath] = Gaits[character - 1];
    const std::string name = fmt::format("PA_Cust{}", character), prefix = name + "_";

    SceneObject& root = parent.Add({.name = name});
    // A hop lasts half a stride and a lean a whole one: the witch, with a stride of 0.8, hops
    // every 0.4 and sways once in two hops.
    const Clip walk = clips::Hop(bounce, stride / 2).Every(stride / 2).With(clips::Swing(lean, stride));
    root.Animate({.states = {{"Ideal", clips::Bob({0, 2.5f}, breath)}, {"Walk", walk}},
                  .booleans = {{"Walk", "Walk", "Ideal"}}});

    std::vector<SceneObject*> limbs;
    // Whatever is made through this lands in the list given to Customer, with the same two state
    // names. The body is added directly and so has no swing of its own.
    const auto limb = [&](const ObjectSpec& spec, Clip resting, Clip moving) -> SceneObject& {
        limbs.push_back(&root.Add(spec));
        return limbs.back()->Animate({.states = {{"Ideal", std::move(resting)}, {"IdealMove", std::move(moving)}}});
    };
    limb({.at = Neck, .sprite = prefix + "Cape1"}, clips::Swing(2, breath * 2), clips::Swing(-4, stride));
    root.Add({.sprite = prefix + "Body"});
    SceneObject& face =
        limb({.at = Neck, .sprite = prefix + "Face"}, clips::Swing(2.5f, breath * 2), clips::Swing(-3, stride));
    limb({.name = prefix + "RHand", .at = Shoulder * Vec2{-1, 1}, .sprite = prefix + "Hand"}, clips::Swing(6, breath),
         clips::Swing(26, stride));
    limb({.name = prefix + "LHand", .at = Shoulder, .flipped = true, .sprite = prefix + "Hand"},
         clips::Swing(-6, breath), clips::Swing(26, stride));

    // Moods and blink hang on the face, so they turn with it.
    SceneObject& expressions = face.Add({.name = "Expressions"});
    AddExpressions(expressions, prefix);
    SceneObject& blink = face.Add({.sprite = prefix + "EyeBlink", .active = false});
    return root.Attach<Customer>(
        Customer::Wiring{character, limbs, expressions, blink, layers::WalkingCustomer, layers::TableCustomer});
}

} // namespace brimvalo
