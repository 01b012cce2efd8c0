/*
 * Takes each customer through her visit as a chain of sequences: she walks to a free seat, orders,
 * waits while her patience runs down, and leaves served or sad, which makes room for the next one.
 * Serve clears slots, and the last one ends the wait; GiveUp ends it when time runs out. The
 * counters keep three moments apart, setting out, arriving and walking out, and the last customer
 * is known when the walk-outs reach TotalCust.
 */
#include "level/CustomerFlow.h"

#include "core/CommonClass.h"
#include "core/SoundManager.h"
#include "engine/Random.h"
#include "engine/Scene.h"

#include <numeric>

namespace brimvalo {
namespace {

// How far from the middle customers come from and go to: off the picture's sides, and further in a wider view, by as
// much as the view is wider, so that each comes into sight at the window's edge and keeps the time she takes.
float Offstage(const Camera& camera) {
    constexpr float OffThePicture = 1000;
    return OffThePicture * std::max(1.f, camera.ViewExtent().x / camera.Extent().x);
}
constexpr float WalkSeconds = 5;
constexpr float AngryBelow = 0.45f;

std::array<int, CharacterCount> ShuffledCharacters() {
    std::array<int, CharacterCount> characters{};
    for (int next = 0; next < CharacterCount; ++next) {
        characters[next] = next + 1;
        // The new character lands on a random place up to its own. It must be able to stay where
        // it is, or some orders could not come up.
        std::swap(characters[next], characters[Random().Range(0, next + 1)]);
    }
    return characters;
}

} // namespace

// takings is declared before wiring and so is built first, from the parameter that wiring then
// moves from. Pools of {2, 3, 1} give a TotalCust of 6.
CustomerFlow::CustomerFlow(SceneObject& object, Wiring wiring, Rules rules)
    : Script(object), takings(wiring.rewards, wiring.panel), wiring(std::move(wiring)), rules(rules),
      CharRAry(ShuffledCharacters()),
      TotalCust(std::reduce(rules.orders.custMaxOrder.begin(), rules.orders.custMaxOrder.end())) {}

void CustomerFlow::OnStart() {
    Panel().SetCustPanel(0, TotalCust);
    Panel().SetProgCount(0);
}

Sequence CustomerFlow::SetCutomer() {
    for (int seat = 0; seat < SeatCount; ++seat) {
        SetNewCutomer(seat);
        co_await Wait(2);
    }
}

void CustomerFlow::ChangeCustCount(int more) {
    TotalCust += more;
    // The pool grows with the total; otherwise, where pools are used, DrawSize would run out of
    // sizes and give the extra customers one dish each.
    rules.orders.custMaxOrder[1] += more;
    Panel().SetCustPanel(CustArrived, TotalCust);
    Panel().SetClosed(false);
}

void CustomerFlow::SetNewCutomer(int seat) {
    // Bought customers can reach a seat just before the call that follows its last departure.
    if (CustInCount >= TotalCust || seats[seat].customer) return;
    // Counted on setting out, so that customers still walking already use up the total. The tenth
    // customer has index 9 % 9 = 0, the first character again.
    const int character = CharRAry[CustInCount++ % CharacterCount];
    Customer& customer = wiring.Customers(wiring.floor, character);
    seats[seat].customer = &customer;
    customer.object.tag = fmt::format("Cust_{}", seat + 1);
    if (character != rules.unblinkingCharacter) customer.StartBlinking();
    object.Start(CharWalkToCounter(seat));
}

Sequence CustomerFlow::CharWalkToCounter(int seat) {
    Customer& customer = *seats[seat].customer;
    customer.SetWalking(true);
    Sequence walk =
        CommonClass::MoveTo(customer.object, {-Offstage(object.scene.camera), 0}, {CharPosX[seat], 0}, WalkSeconds);
    co_await walk;
    customer.SetWalking(false);

    Panel().SetCustPanel(++CustArrived, TotalCust);
    if (CustArrived == TotalCust) Panel().SetClosed(true);
    seats[seat].orders = rules.orders.GenerateOrder(CustArrived);
    OrderPop(seat).Open(seats[seat].orders);
    if (rules.audible) PlayEffect("Sounds/ZoomInSFX");

    co_await Wait(0.25f);
    OrderPop(seat).SetAccepting(true);
    if (rules.CustWaitTime) seats[seat].patience = object.Start(CustProgressHandler(seat, *rules.CustWaitTime));
}

Sequence CustomerFlow::CustProgressHandler(int seat, float seconds) {
    const int frames = FramesOf(seconds);
    for (int left = frames; left > 0; --left) {
        const float patience = static_cast<float>(left) / static_cast<float>(frames);
        // The bar still holds the last frame's value, so this is true once, on crossing the mark:
        // with 100 frames at left = 44, where 0.44 meets the bar's 0.45. Setting the bar first
        // would silence it.
        if (patience < AngryBelow && GetCustProgVal(seat) >= AngryBelow) {
            seats[seat].customer->ChangeExpression("Angry");
            if (rules.audible) seats[seat].customer->Grumble();
        }
        OrderPop(seat).SetPatience(patience);
        co_await Wait(FrameSeconds);
    }
    if (rules.leaveUnserved) GiveUp(seat);
}

std::array<int, SeatCount> CustomerFlow::UrgencyOrder() const {
    std::array<int, SeatCount> order{0, 1, 2};
    std::ranges::sort(order, {}, [this](int seat) { return std::pair(GetCustProgVal(seat), seat); });
    return order;
}

std::optional<OrderSlot> CustomerFlow::FindOrder(int dish) const {
    // A seat given up keeps its open orders and its low patience, so it comes early here until the
    // next order; only Accepts rules it out.
    for (const int seat : UrgencyOrder())
        for (int slot = 0; slot < SlotCount; ++slot)
            if (Accepts(seat) && Order(seat, slot) == dish) return OrderSlot{seat, slot};
    return std::nullopt;
}

void CustomerFlow::Serve(OrderSlot order, int price) {
    const auto [seat, slot] = order;
    seats[seat].orders[slot] = 0;
    takings.DishServed(seat, price, OrderPop(seat).Object().WorldPosition());
    if (seats[seat].orders == Dishes{}) object.Start(SetServedCustomer(seat));
}

Sequence CustomerFlow::SetServedCustomer(int seat) {
    OrderBubble& bubble = OrderPop(seat);
    // Stopped before the pauses below, so that she cannot give up after being served and the bar
    // keeps the value that the rewards read.
    seats[seat].patience.Stop();
    bubble.SetAccepting(false);
    takings.OrderCompleted(seat, bubble.Patience(), bubble.Object().WorldPosition());
    OnCustomerServed(bubble.Patience());

    co_await Wait(0.5f);
    seats[seat].customer->object.tag = Tags::Untagged;
    if (rules.audible) seats[seat].customer->Cheer();
    bubble.Close();

    co_await Wait(0.8f);
    bubble.Hide();
    object.Start(CharWalkOutside(seat, "Happy"));
}

void CustomerFlow::GiveUp(int seat) {
    OrderBubble& bubble = OrderPop(seat);
    seats[seat].customer->Grumble();
    seats[seat].customer->object.tag = Tags::Untagged;
    takings.OrderAbandoned(seat, bubble.Object().WorldPosition());
    bubble.SetAccepting(false);
    bubble.Close();
    // Walking out comes first, so that the last departure has ended the job before the loss is reported.
    object.Start(CharWalkOutside(seat, "Sad"));
    Report(Mishap::CustomerLeft);
}

Sequence CustomerFlow::CharWalkOutside(int seat, std::string_view expression) {
    Customer& customer = *std::exchange(seats[seat].customer, nullptr);
    customer.ChangeExpression(expression);
    customer.SetWalking(true);
    SceneObject& body = customer.object;
    object.Start(CommonClass::MoveTo(body, body.position, {Offstage(object.scene.camera), 0}, WalkSeconds,
                                     [&body] { body.Remove(); }));

    // Counts on setting off. After 10 of 10, two bought customers make the total 12, and the last
    // one is found again at 12.
    if (++CustWalkOutCnt == TotalCust) {
        OnLastCustomerLeaving();
        co_return;
    }
    co_await Wait(1);
    SetNewCutomer(seat);
}

} // namespace brimvalo
