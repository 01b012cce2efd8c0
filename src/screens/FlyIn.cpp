/*
 * Credits a reward to the stored balance, then shows it as icons flying to a label that counts up.
 * The static makers choose key, sprite and number of steps; Grant stores the amount and starts
 * CountUp, which sends off one icon per step through Launch. The flights are display only, since
 * the balance is complete before the first icon leaves.
 */
#include "screens/FlyIn.h"

#include "core/SoundManager.h"
#include "core/Wallet.h"
#include "screens/Boosters.h"
#include "screens/Glide.h"

namespace brimvalo {
namespace {

constexpr float StepSeconds = 0.3f;

void Launch(const FlyIn& flyIn, SceneObject& owner, Vec2 begin, Vec2 end) {
    SceneObject& icon = owner.Add({.name = "CoinIcon", .realTime = true});
    icon.Add({.name = "Image", .sprite = flyIn.sprite, .fit = flyIn.iconSize, .loop = clips::PopIn(0.15f)});
    icon.Emit({.sprite = "UI_Sparkle", .rate = 20, .life = 0.3f, .speed = 160, .endScale = 0.2f, .autoPlay = true});
    icon.Start(Glide(flyIn.flightSeconds, [&icon, begin, end](float t) {
        icon.SetWorldPosition(Lerp(begin, end, t));
        // Glide passes exactly 1 once, in its last call, so the icon is removed once, on arrival.
        if (t == 1) icon.Remove();
    }));
}

// The FlyIn is taken by value because the sequence outlives the call, and ShopScreen calls Grant
// on a temporary.
Sequence CountUp(FlyIn flyIn, Handle owner, Vec2 from, Handle label) {
    for (int step = 1; step <= flyIn.steps; ++step) {
        Launch(flyIn, *owner, from, label->WorldPosition());
        co_await WaitRealTime(StepSeconds);
        PlayEffect("Sounds/Coin_collect");
        // The last step takes what the division left over.
        const int onItsWay = step == flyIn.steps ? 0 : flyIn.amount - flyIn.amount / flyIn.steps * step;
        // For 100 coins in 5 steps the label shows the balance less 80, 60, 40, 20 and 0. Reading
        // the balance anew lets spending during the flight show as well.
        label->SetText(std::max(0, Balance(flyIn.key) - onItsWay));
    }
}

} // namespace

FlyIn FlyIn::Coins(int amount) {
    return {.key = keys::Coins, .amount = amount, .steps = 5, .sprite = "UI_Coin"};
}

FlyIn FlyIn::Diamonds(int amount, int steps) {
    return {.key = keys::Diamonds, .amount = amount, .steps = steps, .sprite = "UI_Sheet_162"};
}

FlyIn FlyIn::Boosters(int booster, int amount) {
    return {.key = keys::Booster(booster),
            .amount = amount,
            .steps = 1,
            .sprite = BoosterPicture(booster),
            .iconSize = 150,
            .flightSeconds = 0.5f};
}

RunningSequence FlyIn::Grant(SceneObject& owner, const SceneObject& from, SceneObject& label) const {
    Credit(key, amount);
    return owner.Start(CountUp(*this, owner, from.WorldPosition(), label));
}

} // namespace brimvalo
