#pragma once

#include "level/Customer.h"
#include "level/OrderBubble.h"
#include "level/Takings.h"

namespace brimvalo {

// Where the customers of seats 0, 1 and 2 stand.
constexpr std::array<float, SeatCount> CharPosX{190, -45, -290};

struct OrderSlot {
    int seat, slot;
};

// What a job may forbid.
enum class Mishap { CustomerLeft, Overcooked, Discarded };

// Customers come to three seats, order, wait and leave. A kitchen serves them through this class alone; how play
// begins and what ends it is for a subclass to say. Seats and slots count from 0.
class CustomerFlow : public Script {
public:
    struct Wiring {
        SceneObject& floor; // What customers walk in.
        std::function<Customer&(SceneObject& parent, int character)> Customers;
        std::array<OrderBubble, SeatCount> OrderPop;
        Takings::Wiring rewards;
        const TopPanelManager& panel;
    };

    struct Rules {
        OrderPlan orders;
        std::optional<float> CustWaitTime; // Seconds of patience; without any, the bar stays full.
        bool leaveUnserved = true;         // When patience runs out.
        bool audible = true;               // Bubbles pop, and customers grumble and cheer.
        std::optional<int> unblinkingCharacter;
    };

    CustomerFlow(SceneObject& object, Wiring wiring, Rules rules);

    void OnStart() override;

    // The dish codes that may be ordered, in the order of their unlocking.
    void SetMenu(std::vector<int> dishes) { rules.orders.RndFoodAry = std::move(dishes); }
    // Pauses behind whatever introduces the game, then calls `onPlay` and lets the customers in.
    virtual void StartTable(float popupSeconds, std::function<void()> onPlay) = 0;
    virtual void Report(Mishap) {}

    OrderBubble& OrderPop(int seat) { return wiring.OrderPop[seat]; }
    bool Accepts(int seat) const { return wiring.OrderPop[seat].Accepts(); }
    float GetCustProgVal(int seat) const { return wiring.OrderPop[seat].Patience(); }
    // The dish code that is open in that slot, or 0.
    int Order(int seat, int slot) const { return seats[seat].orders[slot]; }

    // All seats, from the least patience to the most; ties go to the lower seat.
    std::array<int, SeatCount> UrgencyOrder() const;
    // The first slot in which the most urgent customer who wants that dish has it open.
    std::optional<OrderSlot> FindOrder(int dish) const;
    // Clears an open slot and earns its price. With the last one the customer pays and leaves.
    void Serve(OrderSlot order, int price);

protected:
    // Fills the seats, two seconds apart.
    Sequence SetCutomer();
    // Lets that many more customers come, each for two dishes.
    void ChangeCustCount(int more);
    int CustomerTotal() const { return TotalCust; }
    const TopPanelManager& Panel() const { return wiring.panel; }

    virtual void OnCustomerServed(float /*patience*/) {}
    virtual void OnLastCustomerLeaving() {}

    Takings takings;

private:
    struct Seat {
        Customer* customer = nullptr; // From coming in until setting off to leave.
        Dishes orders{};
        RunningSequence patience;
    };

    void SetNewCutomer(int seat);
    Sequence CharWalkToCounter(int seat);
    Sequence CustProgressHandler(int seat, float seconds);
    Sequence SetServedCustomer(int seat);
    void GiveUp(int seat);
    Sequence CharWalkOutside(int seat, std::string_view expression);

    Wiring wiring;
    Rules rules;
    std::array<Seat, SeatCount> seats;
    std::array<int, CharacterCount> CharRAry; // The characters in the order of their coming.
    int TotalCust, CustInCount = 0, CustArrived = 0, CustWalkOutCnt = 0;
};

} // namespace brimvalo
