#pragma once

#include "engine/Script.h"
#include "tables/UpgradeManager.h"

namespace brimvalo {

// The counters along the top of a kitchen: customers or time, progress towards the target, and boosters.
class TopPanelManager : public Script, public SingleInstance<TopPanelManager> {
public:
    static constexpr const char *CoinSprite = "UI_Coin", *ServeSprite = "UI_IconServe", *LikeSprite = "UI_IconLike";

    struct Wiring {
        SceneObject &ProgCountText, &CustCountText, &LevelProgBar, &CloseTag;
        SceneObject& Target;    // The sign of what the job forbids.
        SceneObject& PanelIcon; // Where rewards fly to.
    };

    TopPanelManager(SceneObject& object, const Wiring& wiring);

    const Wiring wiring;

    void SetCustPanel(int arrived, int total) const;
    void SetProgCount(int progress) const;
    // Takes the place of the customer count.
    void ShowTime(int seconds) const;
    // Hangs out the sign that no more customers come, or takes it in.
    void SetClosed(bool closed) const;

    // The button of Instant Serve (1) or Magic Serve (2).
    SceneObject& Extra(int number) const { return object.Find(fmt::format("Extra{}", number)); }
    void ShowStocks() const;

    // Shows the job's target and armed boosters here, and spells the target out in the target pop-up's panel.
    void SetTarget(const JobDesign& job, SceneObject& targetPanel) const;

private:
    void ShowArmedBoosters() const;
};

} // namespace brimvalo
