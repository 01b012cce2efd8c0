#pragma once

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

inline std::string UpgradeStatus(int restaurant, int item) {
    return Numbered{"UGSTATUS"}(restaurant) + Numbered{"_"}(item);
}

} // namespace brimvalo::keys
