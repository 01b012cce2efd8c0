#pragma once

#include "platform/Graphics.h"

#include <cstddef>
#include <string_view>

// What the page's scripts do for the game; site/imports.js has the other side.
namespace brimvalo::page {

// Crosses over as its address, at which the page finds these two words.
struct Text {
    Text(std::string_view text) : data(text.data()), size(text.size()) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}

    const char* data;
    std::size_t size;
};

#define FROM_PAGE(name) [[clang::import_module("page"), clang::import_name(#name)]]

// A function that answers with a text returns its size in bytes, or -1 for none. This then fetches the bytes.
FROM_PAGE(takeAnswer) void TakeAnswer(char* into);

FROM_PAGE(hasAsset) bool HasAsset(const Text& path);
FROM_PAGE(readAsset) int ReadAsset(const Text& path);

// One path a line. Answers with a `Graphics::Held`.
FROM_PAGE(holdPages) int HoldPages(const Text& paths, std::size_t needed);
FROM_PAGE(expectPages) void ExpectPages(const Text& paths);
FROM_PAGE(clear) void Clear();
FROM_PAGE(draw)
void Draw(const Text& page, int x, int y, int width, int height, const Vertex* vertices, std::size_t count);

FROM_PAGE(playEffect) void PlayEffect(const Text& clip);
FROM_PAGE(playMusic) void PlayMusic(const Text& clip);
FROM_PAGE(setEffectsVolume) void SetEffectsVolume(float volume);
FROM_PAGE(setMusicVolume) void SetMusicVolume(float volume);

FROM_PAGE(hasStored) bool HasStored(const Text& name);
FROM_PAGE(readStored) int ReadStored(const Text& name);
FROM_PAGE(writeStored) bool WriteStored(const Text& name, const Text& text);
FROM_PAGE(renameStored) bool RenameStored(const Text& from, const Text& to);
// Answers with why the last access to the storage that failed did, in the player's words.
FROM_PAGE(whyStoringFailed) int WhyStoringFailed();

FROM_PAGE(localMilliseconds) double LocalMilliseconds();
FROM_PAGE(isOnline) bool IsOnline();
FROM_PAGE(openUrl) void OpenUrl(const Text& url);
// False if the text went to the clipboard instead.
FROM_PAGE(share) bool Share(const Text& text, const Text& link);
FROM_PAGE(log) void Log(const Text& line);

#undef FROM_PAGE

} // namespace brimvalo::page
