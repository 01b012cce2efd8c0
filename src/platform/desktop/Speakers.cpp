#include "platform/desktop/Speakers.h"

#include "platform/desktop/Log.h"

#include <cmath>

namespace brimvalo {
namespace {

constexpr int EveryChannel = -1, AnyChannel = -1, Forever = -1;

bool OpenDevice() {
    constexpr int Rate = 44100, Stereo = 2, BufferSamples = 1024, EffectsAtOnce = 48;
    if (Mix_OpenAudio(Rate, AUDIO_S16SYS, Stereo, BufferSamples) != 0) {
        WriteToLog("there is no sound device, so the game plays silently");
        return false;
    }
    Mix_AllocateChannels(EffectsAtOnce);
    return true;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

Speakers::Speakers(const AssetFolder& assets) : assets(assets), present(OpenDevice()) {}

Speakers::~Speakers() {
    effects.clear();
    music.reset();
    if (present) Mix_CloseAudio();
}

void Speakers::PlayEffect(const std::string& clip) {
    if (!present) return;
    const auto [effect, isNew] = effects.try_emplace(clip);
    if (isNew) effect->second.reset(Mix_LoadWAV(assets.FileOf(clip).c_str()));
    if (effect->second) Mix_PlayChannel(AnyChannel, effect->second.get(), 0);
}

void Speakers::PlayMusic(const std::string& clip) {
    if (!present) return;
    music.reset(Mix_LoadMUS(assets.FileOf(clip).c_str()));
    if (music) Mix_PlayMusic(music.get(), Forever);
}

void Speakers::SetEffectsVolume(float volume) {
    if (present) Mix_Volume(EveryChannel, MixerVolume(volume));
}

void Speakers::SetMusicVolume(float volume) {
    if (present) Mix_VolumeMusic(MixerVolume(volume));
}

void Speakers::SetPaused(bool paused) const {
    if (!present) return;
    if (paused) {
        Mix_Pause(EveryChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(EveryChannel);
        Mix_ResumeMusic();
    }
}

} // namespace brimvalo
