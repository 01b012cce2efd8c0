/*
 * Hiding switches the object off only half a second of real time after the exit animation starts,
 * so it can be seen.
 */
#include "core/LoaderManager.h"

#include "core/CommonClass.h"

namespace brimvalo {

void LoaderManager::ShowLoader() {
    object.SetActive(true);
    LoaderBG.Play("UI_PopBG");
}

void LoaderManager::HideLoader() {
    if (!object.IsActive()) return;
    LoaderBG.Play("UI_PopupBGOut");
    object.Start(CommonClass::ChangeTagRealTime(0.5f, [this] { object.SetActive(false); }));
}

} // namespace brimvalo
