/*
 * Loads the achievement list from its JSON asset and answers how far the player has come with an
 * entry. Parse accepts the list as a whole or not at all, and LoadAchievements turns a failure
 * into a log line and an empty list. Progress and claims are not kept in the entry but looked up
 * in the stored settings by its number, so they are current at each call.
 */
#include "screens/Achievements.h"

#include "core/Wallet.h"
#include "engine/Host.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace brimvalo {
namespace {

using nlohmann::json;

bool Read(const json& record, const char* key, std::string& text) {
    const auto field = record.find(key);
    if (field == record.end() || !field->is_string()) return false;
    text = field->get<std::string>();
    return true;
}

// Takes whole numbers from 0 up; a negative, fractional or quoted one counts as missing. Too large
// a number is capped, so 3000000000 reads as 2147483647.
bool Read(const json& record, const char* key, int& number) {
    const auto field = record.find(key);
    if (field == record.end() || !field->is_number_unsigned()) return false;
    number = static_cast<int>(std::min<std::uint64_t>(field->get<std::uint64_t>(), std::numeric_limits<int>::max()));
    return true;
}

// All or nothing, since skipping an entry would hand its counter to the next.
std::optional<std::vector<Achievement>> Parse(const std::string& text) {
    // With exceptions off, bad text gives a discarded value, in which find() finds nothing. Empty
    // text thus fails at the check below.
    const json root = json::parse(text, nullptr, false);
    const auto records = root.find("Achievements");
    if (records == root.end() || !records->is_array()) return std::nullopt;

    std::vector<Achievement> list;
    for (const json& record : *records) {
        Achievement entry{.number = static_cast<int>(list.size()) + 1};
        const bool whole = Read(record, "Title", entry.Title) && Read(record, "Description", entry.Description) &&
                           Read(record, "Diamond", entry.Diamond) && Read(record, "Coins", entry.Coins) &&
                           Read(record, "Value", entry.Value);
        if (!whole) return std::nullopt;
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace

int Achievement::Count() const {
    return Balance(keys::AchievementCount(number));
}

bool Achievement::IsClaimed() const {
    return Settings().GetInt(keys::AchievementClaim(number)) == 1;
}

std::vector<Achievement> LoadAchievements() {
    // A missing file is read as empty text and ends in the same log line. An empty but valid list
    // is returned without one.
    if (auto list = Parse(Platform().assets.Read("achievements.json").value_or(""))) return std::move(*list);
    Log("The achievement list can't be read.");
    return {};
}

} // namespace brimvalo
