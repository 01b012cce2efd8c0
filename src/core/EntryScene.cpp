#include "core/EntryScene.h"

#include "core/Keys.h"
#include "core/SceneFadeTransition.h"
#include "engine/Sheets.h"
#include "engine/StoredSettings.h"

namespace brimvalo {

void EntryScene::OnStart() {
    SheetLibrary::instance->Expect(NextScene() == "Tutorial" ? wiring.tutorialSheets : wiring.titleSheets);
    ShowSplashOnceThere();
    object.Start(Redirect());
}

void EntryScene::ShowSplashOnceThere() {
    if (wiring.Splash.IsActive() || !SheetLibrary::instance->HoldsAll()) return;
    wiring.Splash.SetActive(true);
    wiring.Tagline.SetActive(true);
    splashFrame = Time().RealFrame();
}

std::string EntryScene::NextScene() {
    return Settings().GetInt(keys::Tutorial) == 1 ? "MainScreen" : "Tutorial";
}

Sequence EntryScene::Redirect() const {
    co_await WaitRealTime(3);
    // On a slow network the splash's sheets may come late, and it shows for a while all the same: long enough for it
    // to have come in and to be read.
    constexpr float LeastShown = 1.5f;
    while (!wiring.Splash.IsActive() || Time().RealFrame() - splashFrame < FramesOf(LeastShown))
        co_await NextFrame();
    ReplaceScene(NextScene());
}

} // namespace brimvalo
