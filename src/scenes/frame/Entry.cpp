#include "core/EntryScene.h"
#include "scenes/Scenes.h"
#include "scenes/frame/Overlays.h"

namespace brimvalo {

void BuildEntryScene(Scene& scene) {
    scene.Use("Entry");
    scene.world.Add({.sprite = "Entry_Sky"});
    scene.world.Add({.sprite = "Entry_Land"});
    scene.world.Add({.at = {0, 40}, .sprite = "Logo", .loop = clips::PopIn(0.6f).After(0.2f)});
    scene.world.Add({.name = "EntryScene"}).Attach<EntryScene>();
    AddOverlays(scene);
}

} // namespace brimvalo
