#pragma once

#include "core/Tags.h"
#include "engine/SceneObject.h"
#include "level/OrderPlan.h"

namespace brimvalo {

// The bubble beside a seat: the dishes ordered, their ticks and the patience bar.
class OrderBubble {
public:
    // Implicit, so that a wiring can list the bubbles' objects.
    OrderBubble(SceneObject& object) : object(object), bar(object.Find("PA_Cust_ProgB")) {}

    SceneObject& Object() const { return object; }

    // Pops up with full patience.
    void Open(const Dishes& dishes);
    void Close() { object.Play("PA_CustPopClose"); }
    void Hide();

    bool Accepts() const { return object.tag == Tags::CustActive; }
    void SetAccepting(bool accepting) { object.tag = accepting ? Tags::CustActive : Tags::CustNotActive; }

    // From 1 down to 0.
    float Patience() const { return bar.fill; }
    void SetPatience(float patience);

    // Puts a tick in the place of that slot's dish.
    void ShowTick(int slot);
    // Shows that a booster has served here.
    void Sparkle() { object.Find("InstaMagicServePar").particles->Play(); }

private:
    SceneObject& Icon(int slot) const { return object.Find(fmt::format("PA_Order{}", slot + 1)); }
    SceneObject& Tick(int slot) const { return object.Find(fmt::format("PA_Cust_Tick{}", slot + 1)); }

    SceneObject &object, &bar;
};

} // namespace brimvalo
