/*
 * Implements the game's device interfaces with functions imported from the page. Most calls pass
 * straight through, but a text comes back in two steps, its size and then its bytes, and a list of
 * paths crosses as one string. Saving goes through a SaveKeeper on top of a shelf, which collects
 * reported troubles until the game takes them. Drawing is apart from the device: ShowOnPage sends
 * a finished list.
 */
#include "platform/web/WebDevice.h"

#include "platform/SaveKeeper.h"
#include "platform/Ticks.h"
#include "platform/web/Page.h"

#include <utility>

namespace brimvalo {
namespace {

// The page reads vertices by byte offset, so a moved or resized field must stop the build here.
static_assert(sizeof(Vertex) == 20 && offsetof(Vertex, r) == 8 && offsetof(Vertex, u) == 12,
              "as site/graphics.js reads it");
// Hold casts the page's number straight to Held, so the two sides must agree on the values.
static_assert(static_cast<int>(Graphics::Held::Needed) == 1 && static_cast<int>(Graphics::Held::All) == 2,
              "as site/graphics.js answers");

std::optional<std::string> AnswerOfSize(int size) {
    // A size of 0 is still an answer, an empty text; a negative one means there is none.
    if (size < 0) return std::nullopt;
    std::string text(size, '\0');
    // The call doesn't say which answer it wants, so it comes straight after the one that gave the
    // size. The string already has its full length, as the page writes into it.
    page::TakeAnswer(text.data());
    return text;
}

struct WebAssets : Assets {
    bool Exists(const std::string& path) override { return page::HasAsset(path); }
    std::optional<std::string> Read(const std::string& path) override { return AnswerOfSize(page::ReadAsset(path)); }
};

std::string Lines(std::span<const std::string> paths) {
    std::string lines;
    for (const std::string& path : paths)
        lines += path + '\n';
    return lines;
}

struct WebGraphics : Graphics {
    Held Hold(std::span<const std::string> pages, std::size_t needed) override {
        // Text holds an address, not a copy. The joined string lives until this statement ends,
        // which covers the call but nothing later.
        return static_cast<Held>(page::HoldPages(Lines(pages), needed));
    }
    void Expect(std::span<const std::string> pages) override { page::ExpectPages(Lines(pages)); }
};

struct WebAudio : Audio {
    void PlayEffect(const std::string& clip) override { page::PlayEffect(clip); }
    void PlayMusic(const std::string& clip) override { page::PlayMusic(clip); }
    void SetEffectsVolume(float volume) override { page::SetEffectsVolume(volume); }
    void SetMusicVolume(float volume) override { page::SetMusicVolume(volume); }
};

struct LocalStorage : Shelf {
    bool Has(const std::string& name) override { return page::HasStored(name); }
    std::optional<std::string> Read(const std::string& name) override { return AnswerOfSize(page::ReadStored(name)); }
    bool Write(const std::string& name, const std::string& text) override { return page::WriteStored(name, text); }
    bool Rename(const std::string& from, const std::string& to) override { return page::RenameStored(from, to); }
    std::string WhyFailed() override { return AnswerOfSize(page::WhyStoringFailed()).value_or(""); }
    void Report(const SaveTrouble& trouble) override {
        page::Log(trouble.text);
        troubles.push_back(trouble);
    }

    std::vector<SaveTrouble> troubles;
};

// Hands what goes wrong to the game, which tells the player when a message box would get in no one's way.
struct WebStorage : SaveKeeper {
    explicit WebStorage(LocalStorage& local) : SaveKeeper(local), local(local) {}

    // Leaves the list empty, so that a trouble is handed over once.
    std::vector<SaveTrouble> TakeTroubles() override { return std::exchange(local.troubles, {}); }

    LocalStorage& local;
};

struct WebSystem : System {
    std::int64_t LocalTicks() override {
        return TicksOfLocalMilliseconds(static_cast<std::int64_t>(page::LocalMilliseconds()));
    }

    bool IsOnline() override { return page::IsOnline(); }
    bool ServesAds() override { return true; }
    void OpenUrl(const std::string& url) override { page::OpenUrl(url); }
    void Log(std::string_view line) override { page::Log(line); }

    Shared Share(const std::string& text, const std::string& link) override {
        return page::Share(text, link) ? Shared::OnSheet : Shared::OnClipboard;
    }
};

} // namespace

Device WebDevice() {
    // Built on the first call and used again by later ones. The shelf comes before the storage,
    // which keeps a reference to it.
    static WebAssets assets;
    static WebGraphics graphics;
    static WebAudio audio;
    static LocalStorage shelf;
    static WebStorage storage(shelf);
    static WebSystem system;
    return {assets, graphics, audio, storage, system};
}

void ShowOnPage(DrawList list) {
    page::Clear();
    for (const auto& [atlas, clip, triangles] : list)
        page::Draw(*atlas, clip.x, clip.y, clip.width, clip.height, triangles.data(), triangles.size());
}

} // namespace brimvalo
