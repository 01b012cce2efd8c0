#include "core/EntryScene.h"

#include "core/Keys.h"
#include "core/SceneFadeTransition.h"
#include "engine/Sheets.h"
#include "engine/StoredSettings.h"

namespace brimvalo {

void EntryScene::OnStart() {
    SheetLibrary::instance->Expect(NextScene() == "Tutorial" ? wiring.tutorialSheets : wiring.titleSheets);
    object.Start(Redirect());
}

void EntryScene::OnFrame() {
    if (wiring.Splash.IsActive() || !SheetLibrary::instance->HoldsAll()) return;
    wiring.Splash.SetActive(true);
    wiring.Tagline.SetActive(true);
}

std::string EntryScene::NextScene() {
    return Settings().GetInt(keys::Tutorial) == 1 ? "MainScreen" : "Tutorial";
}

Sequence EntryScene::Redirect() {
    co_await WaitRealTime(3);
    ReplaceScene(NextScene());
}

} // namespace brimvalo
