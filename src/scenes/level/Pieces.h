#pragma once

#include "level/Customer.h"
#include "level/TablePopupManager.h"

// The builders that a level is put together from.
namespace brimvalo {

Customer& AddCustomer(SceneObject& parent, int character);

// Its booster buttons are left for the kitchen to bind.
const TopPanelManager& AddTopPanel(SceneObject& canvas);
void AddPauseButton(SceneObject& topPanel, std::function<void()> onClick);

TablePopupManager& AddKitchenPopups(SceneObject& canvas, const TopPanelManager& panel);
Popup AddTargetPopup(SceneObject& parent);
Popup AddLevelComplete(SceneObject& parent);

} // namespace brimvalo
