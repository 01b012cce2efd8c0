#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// Fills the job pop-up's card for the current job: title, won jobs, target, customers or time, and the marks on the
// boosters that would help. `struggling` says that the player is being urged to upgrade.
void ShowJob(SceneObject& popup, bool struggling);

} // namespace brimvalo
