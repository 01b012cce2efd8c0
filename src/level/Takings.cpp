#include "level/Takings.h"

#include "core/CommonClass.h"
#include "core/SoundManager.h"

namespace brimvalo {

void Takings::DishServed(int seat, int price, Vec2 from) {
    OrderEarned[seat] += price;
    if (CheckServe(target)) wiring.flights.Start(Fly(seat, from));
}

void Takings::OrderCompleted(int seat, float patience, Vec2 from) {
    if (CheckLikes(target)) LikesCount += patience >= 0.5f ? 2 : 1;
    if (!CheckServe(target)) wiring.flights.Start(Fly(seat, from));
}

void Takings::OrderAbandoned(int seat, Vec2 from) {
    if (OrderEarned[seat] != 0 && !CheckServe(target) && !CheckLikes(target)) wiring.flights.Start(Fly(seat, from));
}

int Takings::Progress() const {
    return CheckServe(target) ? ServeCnt : CheckLikes(target) ? LikesCount : CoinsEarned;
}

Sequence Takings::Fly(int seat, Vec2 from) {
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

    if (serve) ++ServeCnt;
    UpdateTopPanel(seat);
}

void Takings::UpdateTopPanel(int seat) {
    CoinsEarned += std::exchange(OrderEarned[seat], 0);
    panel.SetProgCount(Progress());
}

} // namespace brimvalo
