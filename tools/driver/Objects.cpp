/*
 * Finds objects by the end of their path and works out where they are in the window. The search
 * walks the loaded scenes from the last to the first, and that order decides which of several
 * matches wins.
 */
#include "driver/Objects.h"

#include "engine/SceneManager.h"

namespace brimvalo {
namespace {

void Gather(SceneObject& object, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (const auto& child : object.Children())
        Gather(*child, found);
}

bool PathEndsWith(const SceneObject& object, std::string_view name) {
    // Spelling out a path is slow, and its last part rules out nearly every object.
    if (!name.ends_with(object.name)) return false;
    const std::string path = object.Path();
    // The slash keeps to whole names: "E1Count/Text" matches "Extra1/E1Count/Text" but not
    // "Extra1/BigE1Count/Text". Equality is tested first, so the path is longer than the name when
    // the index is taken.
    return path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

} // namespace

std::vector<SceneObject*> ObjectsFrom(SceneObject& top) {
    std::vector<SceneObject*> found;
    Gather(top, found);
    return found;
}

std::vector<SceneObject*> AllObjects() {
    std::vector<SceneObject*> found;
    for (auto scene = Scenes().Loaded().rbegin(); scene != Scenes().Loaded().rend(); ++scene) {
        Gather((*scene)->world, found);
        Gather((*scene)->canvas, found);
    }
    return found;
}

SceneObject* FindObject(std::string_view name) {
    SceneObject* firstHidden = nullptr;
    for (SceneObject* object : AllObjects()) {
        if (!PathEndsWith(*object, name)) continue;
        if (object->IsShown()) return object;
        // Remembered in case no match is shown, so a hidden object can still be found.
        if (!firstHidden) firstHidden = object;
    }
    return firstHidden;
}

Rect PixelsOf(const SceneObject& object) {
    const Transform toPixels = object.ToPixels();
    if (!object.tapArea.IsEmpty()) return toPixels(object.tapArea);
    const Rect drawn = object.SpriteBounds().Union(object.label ? object.label->layout.bounds : Rect{});
    if (!drawn.IsEmpty()) return toPixels(drawn);

    Rect below;
    for (const auto& child : object.Children())
        if (child->IsActive()) below = below.Union(PixelsOf(*child));
    // With nothing to measure, the object's own origin still gives a position.
    return below.IsEmpty() ? Box(0, 0, toPixels.origin) : below;
}

} // namespace brimvalo
