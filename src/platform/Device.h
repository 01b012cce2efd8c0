#pragma once

#include "platform/Graphics.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimvalo {

// The files that ship with the game, by their path below the asset folder.
class Assets {
public:
    virtual ~Assets() = default;

    virtual bool Exists(const std::string& path) = 0;
    // Only JSON files are read this way, and they must be at hand from the start.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
};

// Clips are asset paths ("sounds/GameWon.ogg"); volumes go from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    // Plays on top of whatever is playing.
    virtual void PlayEffect(const std::string& clip) = 0;
    // Loops the clip from its start, in place of the music so far.
    virtual void PlayMusic(const std::string& clip) = 0;
    virtual void SetEffectsVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

// What went wrong with the save, in the words in which the player is told.
struct SaveTrouble {
    std::string title, text;
};

// The saved game, as one text.
class Storage {
public:
    virtual ~Storage() = default;

    // Offers the save to `accept`. If that refuses, sets the save aside and offers the previous good copy.
    virtual void Load(const std::function<bool(std::string_view text)>& accept) = 0;
    // Stores the text whole or not at all, without making the caller wait.
    virtual void Save(std::string text) = 0;
    // What has gone wrong since the last call, for the game to tell the player. A device that tells the player
    // itself keeps this empty.
    virtual std::vector<SaveTrouble> TakeTroubles() { return {}; }
};

class System {
public:
    enum class Shared { OnSheet, OnClipboard, Nowhere };

    virtual ~System() = default;

    // The local clock, in 100-nanosecond ticks since midnight, 1 January of year 1.
    virtual std::int64_t LocalTicks() = 0;
    virtual bool IsOnline() = 0;
    virtual bool ServesAds() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // `text` already ends with the link.
    virtual Shared Share(const std::string& text, const std::string& link) = 0;
    virtual void Log(std::string_view line) = 0;
};

// All that the engine needs of a device. The host owns these, and they outlive the engine.
struct Device {
    Assets& assets;
    Graphics& graphics;
    Audio& audio;
    Storage& storage;
    System& system;
};

} // namespace brimvalo
