/*
 * Walks object trees into a flat list of appearances, which is sorted by layer and painted into
 * the batcher. `Collect` hands an object's look down to its children, so transforms, opacity,
 * layer and clip build up on the way. `Draw` does this once for the worlds and once for the
 * canvases, and `PaintCollected` empties the shared `collected` after each pass so that nothing is
 * painted twice.
 */
#include "engine/Renderer.h"

#include "engine/SceneManager.h"

namespace brimvalo {

namespace {

// How the object appears in that pose, given how its parent does.
Appearance Posed(const SceneObject& object, const Pose& pose, Appearance look) {
    look.object = &object;
    look.opacity *= pose.opacity;
    look.layer = object.layer.value_or(look.layer);
    // The parent's transform stands on the left, so a point goes through the object's own first.
    look.toPixels = look.toPixels * Transform::Of(object.position + pose.offset, object.scale * pose.scale,
                                                  object.rotation + pose.rotation);
    return look;
}

// Adds how the object and all below it appear to `into`, `squashed` pressed in.
void Collect(const SceneObject& object, const Appearance& above, const SceneObject* squashed,
             std::vector<Appearance>& into) {
    if (!object.IsActive()) return;
    Pose pose = object.animator ? object.animator->CurrentPose() : Pose{};
    if (&object == squashed) pose.scale = pose.scale * Vec2{0.95f, 0.9f};
    Appearance look = Posed(object, pose, above);
    // A scale of zero makes the determinant zero. Such an object is left out with what lies below
    // it, save for direct children that ignore its clips.
    const bool seen = look.opacity > 0 && look.toPixels.Determinant() != 0;

    if (seen && (object.sprite || object.label || object.particles)) into.push_back(look);
    if (object.cropsChildren) look.clip = look.clip.Overlap(look.toPixels(object.tapArea));
    for (const auto& child : object.Children()) {
        // Such a child starts from `above` and an empty pose, so this object's crop doesn't reach
        // it either.
        if (child->ignoresParentClips)
            Collect(*child, Posed(object, {}, above), squashed, into);
        else if (seen)
            Collect(*child, look, squashed, into);
    }
}

void SortByLayer(std::vector<Appearance>& appearances) {
    // Stable, so within a layer the order of the walk stands and later objects are drawn in front.
    std::ranges::stable_sort(appearances, {}, &Appearance::layer);
}

} // namespace

std::vector<Appearance> DrawingOrder(const SceneObject& top, const Appearance& above) {
    std::vector<Appearance> appearances;
    Collect(top, above, nullptr, appearances);
    SortByLayer(appearances);
    return appearances;
}

DrawList Renderer::Draw(const SceneObject* pressed) {
    batcher.Clear();
    for (const auto& scene : Scenes().Loaded())
        if (scene->HasStarted())
            Collect(scene->world, {.toPixels = scene->camera.WorldToPixels(), .clip = Screen().View()}, pressed,
                    collected);
    PaintCollected();
    for (const auto& scene : Scenes().Loaded())
        if (scene->HasStarted())
            Collect(scene->canvas, {.toPixels = Screen().CanvasToPixels(), .clip = Screen().View()}, pressed,
                    collected);
    PaintCollected();
    return batcher.Batches();
}

void Renderer::PaintCollected() {
    SortByLayer(collected);
    for (const Appearance& appearance : collected)
        Paint(appearance, batcher);
    collected.clear();
}

} // namespace brimvalo
