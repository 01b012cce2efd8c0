#include "platform/SaveKeeper.h"

#include <utility>

namespace brimvalo {
namespace {

SaveTrouble CantSave(const std::string& reason) {
    const std::string why = reason.empty() ? "" : ": " + reason;
    return {"Can't Save",
            "Your progress can't be saved" + why + ". You can play on, and what was saved before is kept."};
}

} // namespace

void SaveKeeper::Load(const std::function<bool(std::string_view text)>& accept) {
    std::vector<std::string> setAside;
    for (const char* name : {Current, Previous}) {
        if (!shelf.Has(name)) continue;
        if (auto text = shelf.Read(name); text && accept(*text)) {
            lastGood = std::move(text);
            break;
        }
        if (auto aside = SetAside(name))
            setAside.push_back(*std::move(aside));
        else
            unwritable = shelf.WhyFailed();
    }
    if (setAside.empty()) return;
    const std::string told = setAside.size() == 1 ? "A damaged save was set aside as " + setAside[0] + "."
                                                  // Their names would crowd the box.
                                                  : "The save and its previous copy were damaged, and were set aside.";
    if (lastGood) return shelf.Report({"Save Damaged", told});
    shelf.Report({"Starting Over", told + " A new game begins."});
}

std::optional<std::string> SaveKeeper::SetAside(const std::string& name) {
    // A shelf that can't tell claims to have every name, so the search needs an end.
    constexpr int MostSetAside = 1000;
    for (int number = 1; number <= MostSetAside; ++number) {
        std::string aside = name + ".damaged-" + std::to_string(number);
        if (shelf.Has(aside)) continue;
        if (!shelf.Rename(name, aside)) break;
        return aside;
    }
    return std::nullopt;
}

void SaveKeeper::Save(std::string text) {
    std::optional<std::string> why = unwritable;
    if (!why && !shelf.Write(Current, text)) why = shelf.WhyFailed();
    if (!why) {
        // If this fails, an older good copy stays.
        shelf.Write(Previous, lastGood.value_or(text));
        lastGood = std::move(text);
        unsaved.reset();
        return;
    }
    // Once until a save gets through, rather than at every change while the disk stays full.
    const bool told = unsaved.has_value();
    unsaved = CantSave(*why);
    if (!told) shelf.Report(*unsaved);
}

} // namespace brimvalo
