/*
 * Chooses each scene's tune and turns clip names into files to play. The stored switches act as
 * volumes, so switching music off mutes it without stopping it. `tune` remembers the current
 * choice, which lets scenes that share one pass without a restart.
 */
#include "core/SoundManager.h"

#include "core/Keys.h"
#include "engine/Host.h"
#include "engine/StoredSettings.h"

namespace brimvalo {
namespace {

constexpr float MusicVolume = 0.3f;

void Play(void (Audio::*play)(const std::string&), std::string_view clip) {
    // "Sounds/GameWon" gives "sounds/GameWon.ogg". Without a slash, npos + 1 wraps to 0 and the
    // whole name is used.
    const std::string file = fmt::format("sounds/{}.ogg", clip.substr(clip.find('/') + 1));
    if (!Platform().assets.Exists(file)) return ContentFault(fmt::format("no sound {}", clip));
    (Platform().audio.*play)(file);
}

// The views point at string literals, so `tune` can keep them.
std::string_view TuneOf(const std::string& scene) {
    if (scene == "EntryScene" || scene == "MainScreen") return "Sounds/MSBGSnd";
    if (scene == "MainLevelScreen" || scene == "SubLevelScreen") return "Sounds/LSBGSnd";
    return "Sounds/BGSound";
}

void ApplySwitches() {
    Platform().audio.SetMusicVolume(Settings().GetInt(keys::Music) != 0 ? MusicVolume : 0);
    Platform().audio.SetEffectsVolume(Settings().GetInt(keys::Effects) != 0 ? 1 : 0);
}

} // namespace

void SoundManager::OnSceneLoaded(const std::string& name) {
    ApplySwitches();
    // `tune` starts out empty, so the first scene's music is played.
    if (std::exchange(tune, TuneOf(name)) != TuneOf(name)) Play(&Audio::PlayMusic, tune);
}

void SoundManager::SwitchEffects(bool on) {
    Settings().SetInt(keys::Effects, on);
    ApplySwitches();
}

void SoundManager::SwitchMusic(bool on) {
    Settings().SetInt(keys::Music, on);
    ApplySwitches();
    if (on) Play(&Audio::PlayMusic, tune);
}

void PlayEffect(std::string_view clip) {
    if (Settings().GetInt(keys::Effects) == 1) Play(&Audio::PlayEffect, clip);
}

} // namespace brimvalo
