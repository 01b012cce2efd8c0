#pragma once

#include "Drawing.h"

#include <nlohmann/json.hpp>

namespace bake {

// Packs the drawings into the pages "<stem>.<n>.webp" and adds their places to `index`, which becomes "<stem>.json".
// Returns the number of pages.
std::size_t WriteAtlas(const std::vector<Drawing>& drawings, nlohmann::json index, const std::filesystem::path& stem);

// The game's font as an atlas: each glyph's fill and outline in a few sizes, with advances and kerning.
void WriteFont(const std::filesystem::path& stem);

} // namespace bake
