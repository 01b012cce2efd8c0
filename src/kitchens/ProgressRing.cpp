/*
 * Switches the dial between two sprite sets, 1 for cooking and 2 for burning, and fills its arc
 * again at every change.
 */
#include "kitchens/ProgressRing.h"

#include "core/CommonClass.h"

namespace brimvalo {

void ProgressRing::Show() const {
    CommonClass::SetArc(object, 360);
    object.SetActive(true);
}

// Leaves visibility alone, so the dial must already be in view.
void ProgressRing::Warn() const {
    Dress(2);
    CommonClass::SetArc(object, 360);
}

void ProgressRing::Reset() const {
    Dress(1);
    CommonClass::SetArc(object, 360);
    object.SetActive(false);
}

void ProgressRing::Dress(int set) const {
    object.SetSprite(fmt::format("PA_Prog{}", set));
    object.Find("ProgB").SetSprite(fmt::format("PA_ProgB{}", set));
    object.Find("ProgF").SetSprite(fmt::format("PA_ProgF{}", set));
}

} // namespace brimvalo
