/*
 * Tells what kind of value a saved key must hold, by looking first for its exact name and then for
 * a numbered family that it fits.
 */
#include "core/Keys.h"

#include <algorithm>

namespace brimvalo::keys {
namespace {

// The prefix, then numbers joined by "_", as `UpgradeStatus` makes them.
bool IsOf(const Numbered& family, std::string_view key) {
    if (!key.starts_with(family.prefix)) return false;
    key.remove_prefix(std::string_view(family.prefix).size());
    // A "_" is accepted only after a digit, and the key must end in one: "UGSTATUS3_12" fits,
    // while "UGSTATUS", "UGSTATUS_3", "UGSTATUS3_" and "UGSTATUS3__1" don't.
    bool digitLast = false;
    for (const char letter : key) {
        if (letter == '_' && !digitLast) return false;
        digitLast = letter >= '0' && letter <= '9';
        if (!digitLast && letter != '_') return false;
    }
    return digitLast;
}

} // namespace

std::optional<StoredSettings::Kind> KindOf(std::string_view key) {
    using enum StoredSettings::Kind;
    if (std::ranges::find(Texts, key) != std::end(Texts)) return Text;
    if (std::ranges::find(WholeNumbers, key) != std::end(WholeNumbers)) return WholeNumber;
    if (std::ranges::any_of(WholeNumberFamilies, [&](const Numbered& family) { return IsOf(family, key); }))
        return WholeNumber;
    return std::nullopt;
}

} // namespace brimvalo::keys
