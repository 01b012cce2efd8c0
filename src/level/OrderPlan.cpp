/*
 * Draws what each arriving customer orders. OfCurrentJob turns the job's design into a plan, and
 * GenerateOrder then draws a size and that many dishes. Sizes come out of pools that shrink with
 * use, or from leastDishes, which leaves the pools alone.
 */
#include "level/OrderPlan.h"

#include "core/GlobalManager.h"
#include "core/Progress.h"
#include "engine/Random.h"

namespace brimvalo {
namespace {

// Whether a timed job has orders of one or two dishes, and not of two or three.
bool HasSmallOrders(int restaurant, int level, int job) {
    switch (restaurant) {
    case 1:
    case 2:
    case 3: return level == 6;
    case 4:
    case 5:
    case 7: return level == 3 || level == 4 || level == 11;
    case 6:
    case 8: return level < 10 || (level == 10 && job < 3);
    default: return level < 10;
    }
}

} // namespace

OrderPlan OrderPlan::OfCurrentJob() {
    const int restaurant = GlobalManager::TABLENO, level = GlobalManager::LEVELNO;
    const JobDesign job = CurrentJob();
    OrderPlan plan{.custMaxOrder = job.customers, .favoursFirstDish = restaurant <= 3 && level <= 2};
    if (CheckTime(job.type)) plan.leastDishes = HasSmallOrders(restaurant, level, GlobalManager::SUBLVLNO) ? 1 : 2;
    return plan;
}

Dishes OrderPlan::GenerateOrder(int arrival) {
    if (arrival <= scriptedOrders) {
        --custMaxOrder[0];
        // The other slots become 0. The menu needs at least scriptedOrders dishes; arrival 2 gets
        // the second one.
        return {RndFoodAry[arrival - 1]};
    }
    Dishes dishes{};
    const int size = DrawSize();
    for (int slot = 0; slot < size; ++slot)
        dishes[slot] = DrawDish();
    return dishes;
}

int OrderPlan::DrawSize() {
    // Range leaves out its upper end: a leastDishes of 2 gives two or three dishes.
    if (leastDishes > 0) return leastDishes + Random().Range(0, 2);
    std::vector<int> sizes;
    for (int size = 1; size <= SlotCount; ++size)
        if (custMaxOrder[size - 1] > 0) sizes.push_back(size);
    if (sizes.empty()) return 1;
    // Pools that still have customers are equally likely, whatever is left in them: {5, 0, 1}
    // gives one or three dishes evenly.
    const int size = sizes[Random().Range(0, static_cast<int>(sizes.size()))];
    --custMaxOrder[size - 1];
    return size;
}

int OrderPlan::DrawDish() const {
    if (favoursFirstDish) return RndFoodAry[Random().Range(0, 3) == 1 ? 1 : 0];
    return RndFoodAry[Random().Range(0, static_cast<int>(RndFoodAry.size()))];
}

} // namespace brimvalo
