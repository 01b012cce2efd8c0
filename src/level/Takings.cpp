/*
 * Gathers each seat's coins, sends them off as a reward that flies to the top panel, and adds them
 * to the totals on landing. A reward waits in `inFlight` under its flight number, and whichever of
 * Fly and Settle lands it first takes it out, so it counts once.
 */
#include "level/Takings.h"

#include "core/CommonClass.h"
#include "core/SoundManager.h"

namespace brimvalo {

void Takings::DishServed(int seat, int price, Vec2 from) {
    OrderEarned[seat] += price;
    if (CheckServe(target)) Launch(seat, {.serves = 1}, from);
}

void Takings::OrderCompleted(int seat, float patience, Vec2 from) {
    // Patience of 0.5 earns two likes, 0.49 one. Under a serve target nothing is sent here,
    // because each dish already flew on its own.
    if (CheckLikes(target))
        Launch(seat, {.likes = patience >= 0.5f ? 2 : 1}, from);
    else if (!CheckServe(target))
        Launch(seat, {}, from);
}

void Takings::OrderAbandoned(int seat, Vec2 from) {
    // Dishes served before the customer left still pay, but only towards a coin target.
    if (OrderEarned[seat] != 0 && !CheckServe(target) && !CheckLikes(target)) Launch(seat, {}, from);
}

void Takings::Settle() {
    while (!inFlight.empty())
        Land(inFlight.begin()->first);
}

int Takings::Progress() const {
    return CheckServe(target) ? ServeCnt : CheckLikes(target) ? LikesCount : CoinsEarned;
}

void Takings::Launch(int seat, Reward reward, Vec2 from) {
    reward.coins = std::exchange(OrderEarned[seat], 0);
    // Entered before the flight starts, so that Land finds it under the same number.
    inFlight.emplace(flights, reward);
    wiring.flights.Start(Fly(flights++, from));
}

Sequence Takings::Fly(int flight, Vec2 from) {
    const bool serve = CheckServe(target), coins = !serve && !CheckLikes(target);
    SceneObject& reward = (coins ? wiring.CoinParObj : wiring.CoinObject)(wiring.flights);
    if (!coins) reward.SetSprite(serve ? TopPanelManager::ServeSprite : TopPanelManager::LikeSprite);
    PlayEffect("Sounds/Coin_collect");

    const Vec2 dip = from - Vec2{0, 30};
    Sequence drop = CommonClass::MoveTo(reward, from, dip, 0.3f);
    co_await drop;
    Sequence rise = CommonClass::MoveTo(reward, dip, panel.wiring.PanelIcon.WorldPosition(), 0.5f);
    co_await rise;
    reward.Remove();
    Land(flight);
}

void Takings::Land(int flight) {
    const auto landing = inFlight.extract(flight);
    // Settle has already counted this flight.
    if (landing.empty()) return;
    const Reward& reward = landing.mapped();
    CoinsEarned += reward.coins;
    ServeCnt += reward.serves;
    LikesCount += reward.likes;
    panel.SetProgCount(Progress());
}

} // namespace brimvalo
