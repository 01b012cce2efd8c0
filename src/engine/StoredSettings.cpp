#include "engine/StoredSettings.h"

#include "platform/Device.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace brimvalo {
namespace {

int NearestInt(double number) {
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// What an unknown key holds is kept as it stands unless it is one of these.
bool IsIntOrText(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::in_range<int>(value.get<std::int64_t>());
    return value.is_string();
}

// The game's own keys nest nothing; this leaves room for what a newer game keeps under its keys, and keeps the JSON
// library, which recurses as deep as a document goes, far from the end of the stack.
constexpr int DeepestNesting = 32;

// Counted on the text, before the JSON library sees it.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (const char c : text) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > DeepestNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool IsWhole(const nlohmann::json& value) {
    // What is too large for the parser's integers comes as a float.
    return value.is_number_integer() || (value.is_number_float() && std::trunc(value.get<double>()) == value);
}

} // namespace

StoredSettings::StoredSettings(Storage& storage, KindOf kindOf)
    : SingleInstance(this), storage(storage), kindOf(kindOf) {
    storage.Load([this](std::string_view text) { return Parse(text); });
}

bool StoredSettings::Parse(std::string_view text) {
    if (NestsTooDeep(text)) return false;
    const auto saved = nlohmann::json::parse(text, nullptr, false);
    if (!saved.is_object()) return false;
    std::map<std::string, Value, std::less<>> read;
    std::map<std::string, std::string, std::less<>> readAsJson;
    for (const auto& [key, value] : saved.items()) {
        const auto kind = kindOf(key);
        if (!kind && !IsIntOrText(value))
            readAsJson[key] = value.dump();
        else if (IsWhole(value) && kind != Kind::Text)
            read[key] = NearestInt(value.get<double>());
        else if (value.is_string() && kind != Kind::WholeNumber)
            read[key] = value.get<std::string>();
        else
            return false;
    }
    values = std::move(read);
    others = std::move(readAsJson);
    return true;
}

const StoredSettings::Value* StoredSettings::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

int StoredSettings::GetInt(std::string_view key) const {
    const int* number = std::get_if<int>(Find(key));
    return number ? *number : 0;
}

std::string StoredSettings::GetText(std::string_view key) const {
    const std::string* text = std::get_if<std::string>(Find(key));
    return text ? *text : "";
}

void StoredSettings::Add(std::string_view key, int amount) {
    SetInt(key, NearestInt(static_cast<double>(GetInt(key)) + amount));
}

void StoredSettings::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void StoredSettings::StoreChanges() {
    if (!std::exchange(changed, false)) return;
    nlohmann::json saved;
    for (const auto& [key, json] : others)
        saved[key] = nlohmann::json::parse(json, nullptr, false);
    // Over any of those that the game has set since.
    for (const auto& entry : values)
        std::visit([&](const auto& value) { saved[entry.first] = value; }, entry.second);
    storage.Save(saved.dump(0, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace brimvalo
