#include "core/GlobalManager.h"

#include "core/Keys.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"

namespace brimvalo {
namespace {

// A screen that is held upright at the start is about to be turned, so it gets the same landscape picture.
void SetUpDisplay() {
    const Vec2 screen = Screen().screenSize;
    const float ratio = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    GlobalManager::iPhone10 = static_cast<double>(ratio) >= 1.9;
    GlobalManager::iPhone5 = !GlobalManager::iPhone10 && ratio >= 1.5f;

    const Vec2 resolution = GlobalManager::ByAspect<Vec2>({1024, 768}, {1136, 621}, {2436, 1125});
    const float cameraSize = GlobalManager::ByAspect(384.f, 310.f, 310.f);
    Screen().canvasSize = resolution * (2 * cameraSize / resolution.y);
}

// All in one frame, so that they are stored together or not at all.
void StoreDefaults() {
    const std::pair<std::string, int> defaults[]{
        {keys::FirstLaunch, 1},     {keys::Music, 1},
        {keys::Effects, 1},         {keys::Vibrate, 1},
        {keys::Lives, 5},           {keys::Coins, 100},
        {keys::Diamonds, 5},        {keys::RewardDayOfMonth, 1}, // Long ago, so that the first daily reward is ready.
        {keys::RewardMonth, 5},     {keys::RewardYear, 2022},
        {keys::RewardStreakDay, 1}, {keys::RewardActive, 1},
        {keys::RewardStatus, 0},    {keys::PromoLaunchCount, 0},
        {keys::HotelLock(1), 1},    {keys::LevelLock(1), 1},
        {keys::TimeToUpgrade, 0},
    };
    for (const auto& [key, value] : defaults)
        Settings().SetInt(key, value);
    for (int booster = 1; booster <= 5; ++booster)
        Settings().SetInt(keys::Booster(booster), 3);
    Settings().SetText(keys::LifeFillLast, "0");
}

} // namespace

void GlobalManager::SetUp() {
    TABLENO = LEVELNO = SUBLVLNO = PROMOVAL = 0;
    SHOPENABLE = SHOPRETURN = CHECKREWARD = false;
    SetUpDisplay();
    if (Settings().GetInt(keys::FirstLaunch) == 0) StoreDefaults();
}

void OpenShop() {
    GlobalManager::SHOPENABLE = true;
    Scenes().LoadOnTop("ShopScreen");
}

} // namespace brimvalo
