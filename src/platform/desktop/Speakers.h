#pragma once

#include "platform/desktop/AssetFolder.h"
#include "platform/desktop/Limiter.h"
#include "platform/desktop/Owned.h"

#include <SDL_mixer.h>

#include <map>

namespace brimvalo {

// Plays through the sound device, and does nothing where there is none.
class Speakers : public Audio {
public:
    explicit Speakers(const AssetFolder& assets);
    ~Speakers() override;

    void PlayEffect(const std::string& clip) override;
    void PlayMusic(const std::string& clip) override;
    void SetEffectsVolume(float volume) override;
    void SetMusicVolume(float volume) override;

    void SetPaused(bool paused) const;

private:
    struct Effect {
        Owned<Mix_Chunk, Mix_FreeChunk> samples; // Decoded at its first use.
        Uint64 restsUntil = 0;                   // Milliseconds.
    };

    const AssetFolder& assets;
    const bool present;
    Limiter limiter; // Used by the mixer's thread alone.
    std::map<std::string, Effect> effects;
    Owned<Mix_Music, Mix_FreeMusic> music;
};

} // namespace brimvalo
