#pragma once

#include "core/Popup.h"
#include "core/SettingToggles.h"
#include "screens/FreeReward.h"

namespace brimvalo {

// The title screen: the way to every other screen, with the settings and the free rewards.
class MainScreen : public Script {
public:
    enum Route { ToRestaurants = 1, ToDailyReward, ToAchievements, ToShop };
    enum ButtonId { Share = 1, MoreGames, SettingsButton, Rate, Leaderboard, TitlePicture, Promotion };

    struct Wiring {
        SceneObject& Play; // In the world.
        SceneObject &Title, &PromoBtn;
        SceneObject& DReward; // Its first child is its badge.
        SceneObject& Achmt;   // Its badge is "ActiveMark".
        Popup SettingPop, FreeDCPop;
        SettingToggles toggles;
    };

    MainScreen(SceneObject& object, Wiring wiring) : Script(object), wiring(wiring) {}

    void OnStart() override;
    void OnFrame() override;

    static void OnNavigateRoute(Route id);
    void OnButtonClick(ButtonId id);

    void SettingClose() const;
    void ShowReward(FreeReward::Id rewardID);
    void FreeCDClose() const;

private:
    bool IsPlayTapped() const;
    void SettingOpen() const;
    void FreeCDOpen() const;
    void GrantReward(FreeReward::Id earned) const;
    Sequence TitleTap() const;

    Wiring wiring;
    FreeReward freeReward;
};

} // namespace brimvalo
