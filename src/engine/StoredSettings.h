#pragma once

#include "engine/SingleInstance.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brimvalo {

class Storage;

// The saved game: integers and texts by key. All that changes within a frame is stored together at its end.
class StoredSettings : public SingleInstance<StoredSettings> {
public:
    using Value = std::variant<int, std::string>;
    enum class Kind { WholeNumber, Text };
    // What the game stores under a key, if it knows the key.
    using KindOf = std::optional<Kind> (*)(std::string_view key);

    // A save loads whole or not at all: every value of a known key an integer or a text, of the key's kind. An unknown
    // key may hold any JSON that isn't nested deep, and what isn't an int or a text there is written back as it was
    // read.
    StoredSettings(Storage& storage, KindOf kindOf);

    // Null if the key is absent.
    const Value* Find(std::string_view key) const;
    // 0, or the empty text, if the key is absent or holds the other kind.
    int GetInt(std::string_view key) const;
    std::string GetText(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }
    // Stops at the limits of an int.
    void Add(std::string_view key, int amount);

    void StoreChanges();

private:
    bool Parse(std::string_view text);
    void Set(std::string_view key, Value value);

    Storage& storage;
    const KindOf kindOf;
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, std::string, std::less<>> others; // The rest of what unknown keys hold, as JSON.
    bool changed = false;
};

inline StoredSettings& Settings() {
    return *StoredSettings::instance;
}

} // namespace brimvalo
