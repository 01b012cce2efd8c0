/*
 * Ties three toggles to their stored settings; sound changes go through the sound manager, which
 * must exist by then, while vibration is only stored.
 */
#include "core/SettingToggles.h"

#include "core/Keys.h"
#include "core/SoundManager.h"
#include "engine/StoredSettings.h"

namespace brimvalo {

void SettingToggles::Connect() const {
    const auto connect = [](Toggle& toggle, const char* key, void (*apply)(bool on)) {
        // The value goes in ahead of the handler, so the first Connect can't sound or apply
        // anything.
        toggle.Set(Settings().GetInt(key) != 0);
        toggle.onChange = [apply](bool on) {
            // Played under the old setting, so switching effects on makes no tap sound.
            PlayTapSound();
            apply(on);
        };
    };
    connect(EffectTgl, keys::Effects, [](bool on) { SoundManager::instance->SwitchEffects(on); });
    connect(MusicTgl, keys::Music, [](bool on) { SoundManager::instance->SwitchMusic(on); });
    connect(VibrateTgl, keys::Vibrate, [](bool on) { Settings().SetInt(keys::Vibrate, on); });
}

void SettingToggles::PopIn() const {
    EffectTgl.object.Play("SettingTgl1");
    MusicTgl.object.Play("SettingTgl2");
    VibrateTgl.object.Play("SettingTgl3");
}

} // namespace brimvalo
