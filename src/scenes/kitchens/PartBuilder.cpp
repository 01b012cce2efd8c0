/*
 * Builds scene objects from a tree of parts, depth first, expanding rows into copies on the way.
 * Clips and ring places are set aside by object address for use after the build, so the objects
 * must stay where they are in memory until then.
 */
#include "scenes/kitchens/PartBuilder.h"

namespace brimvalo {

namespace {

// Keeps the loops of neighbours in a row out of step.
constexpr float LoopLeadSeconds = 0.7f;

Part CopyInRow(Part part, int index) {
    part.name = (part.name.empty() ? part.sprite : part.name) + "_{i}";
    // The copy still carries its row, which Add does not read; sent through AddAll, it would be
    // expanded again.
    part.at = part.at + part.row[index];
    return part;
}

} // namespace

void PartBuilder::AddAll(SceneObject& parent, const Parts& parts, int layer, int index) {
    for (const Part& part : parts) {
        if (part.row.empty()) Add(parent, part, layer, index);
        for (int copy = 0; copy < std::ssize(part.row); ++copy)
            Add(parent, CopyInRow(part, copy), layer, copy);
    }
}

void PartBuilder::Add(SceneObject& parent, const Part& part, int layer, int index) {
    SceneObject& object = parent.Add({.name = ForStation(part.name, index),
                                      .at = part.at,
                                      .scale = part.scale,
                                      .flipped = part.flipped,
                                      .rotation = part.rotation,
                                      .sprite = ForStation(part.sprite, index),
                                      .tint = part.tint,
                                      .tapArea = part.tapArea});
    object.scale = object.scale * part.stretch;
    // The layer is handed down unchanged, so a nested part's depth counts from the group and not
    // from its parent.
    if (part.depth != 0) object.layer = layer + part.depth;
    if (part.particles) object.Emit(*part.particles);

    if (part.ring) ringPlaces[&object] = *part.ring;
    // The copy at index 2 gets a lead of 1.4 seconds.
    if (part.loop) clips[&object].loop = part.loop->From(LoopLeadSeconds * static_cast<float>(index));
    for (const Animation::State& state : part.states)
        clips[&object].states.push_back({ForStation(state.name, index), state.clip, ForStation(state.then, index)});

    AddAll(object, part.parts, layer, index);
}

} // namespace brimvalo
