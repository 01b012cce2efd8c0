#include "platform/SaveKeeper.h"

#include <utility>

namespace brimvalo {
namespace {

constexpr const char* Current = "save.json";
constexpr const char* Previous = "save.previous.json";

} // namespace

void SaveKeeper::Load(const std::function<bool(std::string_view text)>& accept) {
    for (const char* name : {Current, Previous}) {
        if (!shelf.Has(name)) continue;
        if (auto text = shelf.Read(name); text && accept(*text)) {
            lastGood = std::move(text);
            return;
        }
        if (!SetAside(name)) mayWrite = false;
    }
}

bool SaveKeeper::SetAside(const std::string& name) {
    // A shelf that can't tell claims to have every name, so the search needs an end.
    constexpr int MostSetAside = 1000;
    for (int number = 1; number <= MostSetAside; ++number) {
        const std::string aside = name + ".damaged-" + std::to_string(number);
        if (shelf.Has(aside)) continue;
        if (!shelf.Rename(name, aside)) break;
        shelf.Report("A damaged save was set aside as " + aside + ".");
        return true;
    }
    return false;
}

void SaveKeeper::Save(std::string text) {
    if (mayWrite && shelf.Write(Current, text)) {
        // If this fails, an older good copy stays.
        shelf.Write(Previous, lastGood.value_or(text));
        lastGood = std::move(text);
    } else if (!std::exchange(reported, true)) {
        shelf.Report("Your progress can't be saved. You can play on, and what was saved before is kept.");
    }
}

} // namespace brimvalo
