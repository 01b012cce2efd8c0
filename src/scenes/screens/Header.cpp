/*
 * Lays out the row at the top of a screen. InHeader is the one place that turns a side and an
 * inset into a position, so the buttons and counters placed through it shift together when the
 * screen's shape calls for more room.
 */
#include "scenes/screens/Header.h"

#include "core/GlobalManager.h"
#include "scenes/screens/Counters.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Popups.h"

namespace brimvalo {

Vec2 InHeader(float side, float inset) {
    // The widest screens have rounded corners.
    return AtEdge({side, 1}, {inset + GlobalManager::ByAspect(0.f, 8.f, 44.f), 46});
}

void AddBackButton(SceneObject& parent, std::function<void()> onClick) {
    AddButton(parent, {.name = "BackCall",
                       .at = InHeader(-1, 50),
                       .face = "UI_RoundOrange",
                       .scale = 1.15f,
                       .icon = "UI_IconBack",
                       .onClick = std::move(onClick)});
}

WalletLabels AddHeader(SceneObject& parent, const HeaderSpec& spec) {
    if (!spec.title.empty()) AddRibbon(parent, AtEdge({0, 1}, {0, 48}), "Heading", spec.title, 0);
    AddCloseButton(parent, spec.closeButton, InHeader(1, 50), spec.onClose);
    const auto add = [&parent](const char* name, const std::string& label, const char* icon, float inset, float width) {
        return AddCounter(parent,
                          {.name = name, .labelName = label, .at = InHeader(-1, inset), .icon = icon, .width = width});
    };
    // Counted from the left by their insets, the coin counter takes 12 to 168 and the diamond
    // counter 172 to 300, so widening the first means moving the second.
    return {add("CPanel", spec.coinLabel, "UI_Coin", 90, 156).label,
            add("DPanel", spec.diamondLabel, "UI_Diamond", 236, 128).label};
}

} // namespace brimvalo
