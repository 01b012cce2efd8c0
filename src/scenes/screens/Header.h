#pragma once

#include "engine/SceneObject.h"

namespace brimvalo {

// The labels of the counters "CPanel" and "DPanel".
struct WalletLabels {
    SceneObject &coins, &diamonds;
};

struct HeaderSpec {
    std::string title; // On a ribbon, if given.
    std::string coinLabel, diamondLabel, closeButton;
    std::function<void()> onClose;
};

// The top row of the screens that the title leads to: the wallet on the left, and the way back on the right.
WalletLabels AddHeader(SceneObject& parent, const HeaderSpec& spec);

// The same row on the maps and the upgrade screen begins with this.
void AddBackButton(SceneObject& parent, std::function<void()> onClick);

// A place in that row, measured from the left (`side` -1) or the right (1).
Vec2 InHeader(float side, float inset);

} // namespace brimvalo
