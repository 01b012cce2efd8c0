#pragma once

#include "platform/Device.h"

#include <utility>
#include <vector>

// A device with no window, speakers or disk. It remembers what the game asks of it.
namespace brimvalo {

struct HeadlessGraphics : Graphics {
    std::vector<std::string> held, expected;

    Held Hold(std::span<const std::string> pages, std::size_t /*needed*/) override {
        held.assign(pages.begin(), pages.end());
        return Held::All;
    }
    void Expect(std::span<const std::string> pages) override { expected.assign(pages.begin(), pages.end()); }
};

// Clips go by the names that the game's code uses: "Sounds/GameWon".
struct HeadlessAudio : Audio {
    std::vector<std::string> played; // Effects and the starts of tunes, in order.
    std::string music;
    float effectsVolume = 1, musicVolume = 1;

    void PlayEffect(const std::string& clip) override { played.push_back(NameOf(clip)); }
    void PlayMusic(const std::string& clip) override { played.push_back(music = NameOf(clip)); }
    void SetEffectsVolume(float volume) override { effectsVolume = volume; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }

private:
    static std::string NameOf(const std::string& clip) {
        const std::size_t start = clip.rfind('/') + 1;
        return std::string("Sounds/").append(clip, start, clip.rfind('.') - start);
    }
};

struct MemoryStorage : Storage {
    std::optional<std::string> saved;
    int saves = 0;

    void Load(const std::function<bool(std::string_view text)>& accept) override {
        if (saved) accept(*saved);
    }

    void Save(std::string text) override {
        saved = std::move(text);
        ++saves;
    }
};

struct HeadlessSystem : System {
    std::int64_t ticks = 0; // Stands still unless it is moved.
    bool online = true, ads = true;
    std::vector<std::string> openedUrls, sharedTexts, log;

    std::int64_t LocalTicks() override { return ticks; }
    bool IsOnline() override { return online; }
    bool ServesAds() override { return ads; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Log(std::string_view line) override { log.emplace_back(line); }

    Shared Share(const std::string& text, const std::string& /*link*/) override {
        sharedTexts.push_back(text);
        return Shared::OnClipboard;
    }
};

} // namespace brimvalo
