/*
 * Plays effects and music through SDL_mixer. The constructor settles once whether there is a
 * device, and the playing, volume and pause methods turn back without one. The finished mix passes
 * through the limiter on the mixer's thread. Effects stay decoded until the end, while each new
 * piece of music replaces the last.
 */
#include "platform/desktop/Speakers.h"

#include "platform/desktop/Log.h"

#include <SDL_timer.h>
#include <alsa/asoundlib.h>

#include <cmath>

namespace brimvalo {
namespace {

constexpr int EveryChannel = -1, AnyChannel = -1, Forever = -1;

void Unheard(const char*, int, const char*, int, const char*, ...) {}

bool OpenDevice() {
    constexpr int Rate = 44100, Stereo = 2, BufferSamples = 1024, EffectsAtOnce = 48;
    // Without a card, ALSA writes line after line of its search for one; our own line says what matters.
    snd_lib_error_set_handler(Unheard);
    const bool opened = Mix_OpenAudio(Rate, AUDIO_F32SYS, Stereo, BufferSamples) == 0;
    snd_lib_error_set_handler(nullptr);
    if (!opened) {
        WriteToLog("there is no sound device, so the game plays silently");
        return false;
    }
    Mix_AllocateChannels(EffectsAtOnce);
    return true;
}

// The cast relies on the float format asked for in OpenDevice. 1024 stereo frames are 8192 bytes,
// so 2048 samples.
void Limit(void* limiter, Uint8* mix, int bytes) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

Speakers::Speakers(const AssetFolder& assets) : assets(assets), present(OpenDevice()) {
    if (present) Mix_SetPostMix(Limit, &limiter);
}

Speakers::~Speakers() {
    // Clips must be freed while the mixer is open; the members' own destructors would run after it
    // has closed.
    effects.clear();
    music.reset();
    if (present) Mix_CloseAudio();
}

void Speakers::PlayEffect(const std::string& clip) {
    if (!present) return;
    auto& [samples, restsUntil] = effects[clip];
    if (!samples) samples.reset(Mix_LoadWAV(assets.FileOf(clip).c_str()));
    // Copies that start together would only be louder.
    constexpr Uint64 Rest = 10;
    if (!samples || SDL_GetTicks64() < restsUntil) return;
    // A clip started at 1000 rests until 1010, and a call at 1004 is dropped, not delayed.
    restsUntil = SDL_GetTicks64() + Rest;
    Mix_PlayChannel(AnyChannel, samples.get(), 0);
}

void Speakers::PlayMusic(const std::string& clip) {
    if (!present) return;
    // The new clip is loaded before the old one is freed, which stops it. If loading fails, there
    // is silence.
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
