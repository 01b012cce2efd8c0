#include "core/EntryScene.h"

#include "core/Keys.h"
#include "core/SceneFadeTransition.h"
#include "engine/StoredSettings.h"

namespace brimvalo {

Sequence EntryScene::Redirect() {
    co_await WaitRealTime(3);
    ReplaceScene(Settings().GetInt(keys::Tutorial) == 1 ? "MainScreen" : "Tutorial");
}

} // namespace brimvalo
