#pragma once

#include "engine/StoredSettings.h"

#include <string>

// Every key of the saved game. Players' saves depend on these spellings.
namespace brimvalo::keys {

constexpr const char* FirstLaunch = "FirstLaunch";
constexpr const char* Tutorial = "TUTORIAL";
constexpr const char* PromoLaunchCount = "PROMOLAUNCHCNT";

constexpr const char* Music = "MUSICFLAG";
constexpr const char* Effects = "EFFECTFLAG";
constexpr const char* Vibrate = "VIBRATEFLAG";

constexpr const char* Coins = "COINCOUNT";
constexpr const char* Diamonds = "DIAMONDCOUNT";
constexpr const char* Lives = "LIFECOUNT";
constexpr const char* LifeFillLast = "LIFE_FILL_LAST";
constexpr const char* TimeToUpgrade = "TIMETOUPGRADEFLAG";

// The date of the last claim, and the day of the streak.
constexpr const char* RewardDayOfMonth = "REWARD_D";
constexpr const char* RewardMonth = "REWARD_M";
constexpr const char* RewardYear = "REWARD_Y";
constexpr const char* RewardStreakDay = "REWARD_DAY";
constexpr const char* RewardActive = "REWARDACTIVE";
constexpr const char* RewardStatus = "REWARDSTATUS";

// A family of keys: `keys::Booster(4)` is "BOOSTER4".
struct Numbered {
    const char* prefix;

    std::string operator()(int number) const { return prefix + std::to_string(number); }
};

constexpr Numbered Booster{"BOOSTER"};
constexpr Numbered ActiveBooster{"ACTIVEBOOSTER_"};
constexpr Numbered AchievementCount{"ACHMT_COUNT"};
constexpr Numbered AchievementClaim{"ACHMT_CLAIM"};

// By restaurant.
constexpr Numbered HotelLock{"HOTEL_LOCK_"};
constexpr Numbered KitchenMax{"KITCHENMAX"};

// By global level number.
constexpr Numbered LevelLock{"LEVEL_LOCK_"};
constexpr Numbered StarCount{"STAR_COUNT_"};

// By restaurant and item.
constexpr Numbered UpgradeStatusOf{"UGSTATUS"};

inline std::string UpgradeStatus(int restaurant, int item) {
    return UpgradeStatusOf(restaurant) + Numbered{"_"}(item);
}

// Each key above, by what the game stores under it. A save that holds another kind there is damaged.
constexpr const char* Texts[]{LifeFillLast};
constexpr const char* WholeNumbers[]{
    FirstLaunch, Tutorial,      PromoLaunchCount, Music,       Effects,    Vibrate,         Coins,        Diamonds,
    Lives,       TimeToUpgrade, RewardDayOfMonth, RewardMonth, RewardYear, RewardStreakDay, RewardActive, RewardStatus};
constexpr Numbered WholeNumberFamilies[]{Booster,    ActiveBooster, AchievementCount, AchievementClaim, HotelLock,
                                         KitchenMax, LevelLock,     StarCount,        UpgradeStatusOf};

// Nothing for a key that the game doesn't know, which a save may hold as it likes.
std::optional<StoredSettings::Kind> KindOf(std::string_view key);

} // namespace brimvalo::keys
