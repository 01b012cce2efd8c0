/*
 * Reads sheet indexes on first request and keeps track of which sheets' pages the device should
 * hold. Get parses an index once and caches the result, even an empty one. Use and Release change
 * the list of sheets in use and set the state to waiting; HoldPages then has to be called until it
 * reports that the needed pages are there.
 */
#include "engine/Sheets.h"

#include "engine/Host.h"

#include <nlohmann/json.hpp>

#include <set>

namespace brimvalo {
namespace {

Sprite ReadSprite(const std::string& name, const nlohmann::json& row, const nlohmann::json& pages, const Sheet& sheet) {
    auto [page, x, y, width, height, pivotX, pivotY, density, border] = row.get<std::array<float, 9>>();
    const auto number = static_cast<std::size_t>(page);
    const Vec2 perPixel{1 / pages[number][0].get<float>(), 1 / pages[number][1].get<float>()};
    // Pixel rows count downwards and units upwards, so the lower edge is y + height on the page. A
    // 100 by 50 sprite with pivot 50, 50 and density 100 spans -0.5, 0 to 0.5, 0.5.
    return {.name = name,
            .page = &sheet.pages[number],
            .bounds = {Vec2{-pivotX, pivotY - height} / density, Vec2{width - pivotX, pivotY} / density},
            .uv = {Vec2{x, y + height} * perPixel, Vec2{x + width, y} * perPixel},
            .border = border};
}

} // namespace

const Sheet& SheetLibrary::Get(const std::string& name) {
    const auto [entry, isNew] = sheets.try_emplace(name);
    Sheet& sheet = entry->second;
    if (isNew) {
        const std::string stem = "art/" + name;
        auto index = nlohmann::json::parse(Platform().assets.Read(stem + ".json").value_or(""), nullptr, false);
        if (!index.is_object()) index = nlohmann::json::object();
        // All pages go in before any sprite is read, since sprites point into this vector and its
        // growth would move them.
        for (std::size_t page = 0; page < index["pages"].size(); ++page)
            sheet.pages.push_back(stem + "." + std::to_string(page) + ".webp");
        for (const auto& [sprite, row] : index["sprites"].items())
            sheet.sprites[sprite] = ReadSprite(sprite, row, index["pages"], sheet);
    }
    if (sheet.sprites.empty()) ContentFault("no sheet " + name);
    return sheet;
}

void SheetLibrary::Use(const Sheet& sheet) {
    inUse.push_back(&sheet);
    held = Graphics::Held::Waiting;
}

void SheetLibrary::Release(const Sheet& sheet) {
    // Takes away one use, so a sheet used twice stays in use. The sheet must be in the list, as
    // erasing at the end is undefined.
    inUse.erase(std::ranges::find(inUse, &sheet));
    held = Graphics::Held::Waiting;
}

const Sprite* SheetLibrary::Find(std::string_view name) const {
    // If two sheets share a sprite name, the one put in use earlier wins.
    for (const Sheet* sheet : inUse)
        if (const auto found = sheet->sprites.find(name); found != sheet->sprites.end()) return &found->second;
    ContentFault("no sprite " + std::string(name));
    return nullptr;
}

bool SheetLibrary::HoldPages(const std::vector<const Sheet*>* needed) {
    if (held == Graphics::Held::All) return true;
    // Sets drop the repeats of a sheet that is used more than once. The needed pages go to the
    // front, and their count tells Hold where they stop.
    std::set<std::string> first, then;
    for (const Sheet* sheet : inUse) {
        const bool isNeeded = !needed || std::ranges::find(*needed, sheet) != needed->end();
        (isNeeded ? first : then).insert(sheet->pages.begin(), sheet->pages.end());
    }
    std::vector pages(first.begin(), first.end());
    pages.insert(pages.end(), then.begin(), then.end());
    held = Platform().graphics.Hold(pages, first.size());
    return held != Graphics::Held::Waiting;
}

void SheetLibrary::Expect(std::span<const std::string> sheetNames) {
    std::vector<std::string> pages;
    for (const std::string& name : sheetNames)
        std::ranges::copy(Get(name).pages, std::back_inserter(pages));
    Platform().graphics.Expect(pages);
}

} // namespace brimvalo
