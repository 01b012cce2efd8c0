#pragma once

#include "engine/Geometry.h"
#include "engine/SingleInstance.h"
#include "platform/Graphics.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brimvalo {

struct Sprite {
    std::string name;
    const std::string* page = nullptr; // Its atlas page's asset path.
    Rect bounds;                       // About its pivot.
    Rect uv;                           // Where `bounds.min` and `bounds.max` lie on the page.
    float border = 0;                  // How much of each edge keeps its size when the sprite is stretched.
};

// One baked folder of drawings.
struct Sheet {
    std::vector<std::string> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
};

// A sheet's list of sprites is small and stays for the whole run; its pages are held only while a scene uses it.
class SheetLibrary : public SingleInstance<SheetLibrary> {
public:
    SheetLibrary() : SingleInstance(this) {}

    const Sheet& Get(const std::string& name);
    void Use(const Sheet& sheet);
    void Release(const Sheet& sheet);

    // Looks through the sheets in use. A name that none has is a content fault, and null.
    const Sprite* Find(std::string_view name) const;

    // Has the device hold the pages of the sheets in use, those of `needed` first (all of them if null). False until
    // those are there.
    bool HoldPages(const std::vector<const Sheet*>* needed);
    // Whether the device has all of the pages, and not only those that were needed.
    bool HoldsAll() const { return held == Graphics::Held::All; }
    // Whether a scene waits for the pages that it needs before it starts.
    bool IsWaiting() const { return held == Graphics::Held::Waiting; }
    // Has the device fetch the pages of these sheets ahead of a scene that will use them.
    void Expect(std::span<const std::string> sheetNames);

private:
    std::map<std::string, Sheet> sheets;
    std::vector<const Sheet*> inUse; // Once for each use.
    Graphics::Held held = Graphics::Held::All;
};

} // namespace brimvalo
