#pragma once

#include "engine/Controls.h"

namespace brimvalo {

// The three switches of the settings and pause pop-ups.
struct SettingToggles {
    Toggle &EffectTgl, &MusicTgl, &VibrateTgl;

    // Shows the stored settings, and from then on applies and stores every change.
    void Connect() const;
    // As their pop-up opens.
    void PopIn() const;
};

} // namespace brimvalo
