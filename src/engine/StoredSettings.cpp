#include "engine/StoredSettings.h"

#include "platform/Device.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace brimvalo {
namespace {

int NearestInt(double number) {
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

StoredSettings::StoredSettings(Storage& storage) : SingleInstance(this), storage(storage) {
    storage.Load([this](std::string_view text) { return Parse(text); });
}

bool StoredSettings::Parse(std::string_view text) {
    const auto saved = nlohmann::json::parse(text, nullptr, false);
    if (!saved.is_object()) return false;
    for (const auto& [key, value] : saved.items()) {
        if (value.is_number()) values[key] = NearestInt(value.get<double>());
        if (value.is_string()) values[key] = value.get<std::string>();
    }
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
    for (const auto& entry : values)
        std::visit([&](const auto& value) { saved[entry.first] = value; }, entry.second);
    storage.Save(saved.dump(0, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace brimvalo
