#pragma once

#include "engine/Script.h"

namespace brimvalo {

// Plays the tune that goes with each scene, and keeps the volumes in step with the stored switches.
class SoundManager : public Script, public SingleInstance<SoundManager> {
public:
    explicit SoundManager(SceneObject& object) : Script(object), SingleInstance(this) {}

    void OnSceneLoaded(const std::string& name) override;

    // For the settings toggles. Each stores its switch; the tune starts over when it is switched on.
    void SwitchEffects(bool on);
    void SwitchMusic(bool on);

private:
    std::string_view tune;
};

// Plays a clip ("Sounds/GameWon") once, if effects are on.
void PlayEffect(std::string_view clip);

// What every button sounds like.
inline void PlayTapSound() {
    PlayEffect("Sounds/ButtonTapSFX");
}

} // namespace brimvalo
