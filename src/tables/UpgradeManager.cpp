/*
 * Answers lookups in the upgrade and job tables. Callers' numbers from 1 become indexes from 0
 * here, and `Cell` checks the bounds, so one bad number in a chain of lookups ends in an empty
 * value.
 */
#include "tables/UpgradeManager.h"

#include "tables/Jobs.h"
#include "tables/UpgradeItems.h"

#include <iterator>

namespace brimvalo::UpgradeManager {
namespace {

// The entry at `index`, or an empty one outside the table.
template <class Table>
constexpr typename Table::value_type Cell(const Table& table, int index) {
    // `std::ssize` is signed, so the comparison with `index` stays signed.
    return index >= 0 && index < std::ssize(table) ? table[index] : typename Table::value_type{};
}

} // namespace

int UGTableItemCnt(int restaurant) {
    return static_cast<int>(Cell(tables::items::byRestaurant, restaurant - 1).size());
}

// An unknown restaurant yields an empty span, in which the second `Cell` then finds no item.
UpgradeItem Item(int restaurant, int item) {
    return Cell(Cell(tables::items::byRestaurant, restaurant - 1), item - 1);
}

std::string_view DishNames(int restaurant, int item) {
    return Item(restaurant, item).name;
}

int UpgradePrice(int restaurant, int item, int step) {
    return Cell(Item(restaurant, item).prices, step - 1);
}

int UpgradeValue(int restaurant, int item, int kind, int upgradeLevel) {
    switch (kind) {
    case Amount: return Cell(Item(restaurant, item).amounts, upgradeLevel);
    case Seconds: return Cell(Item(restaurant, item).seconds, upgradeLevel);
    default: return 0;
    }
}

JobDesign Job(int restaurant, int level, int job) {
    const auto* table = Cell(tables::jobs::byRestaurant, restaurant - 1);
    // The job tables are held by pointer, so an unknown restaurant gives null, which must be ruled
    // out before `cells` is read.
    if (!table || level < 1 || level > LevelsPerRestaurant || job < 1 || job > JobsPerLevel) return {};
    return table->cells[level - 1][job - 1];
}

TargetTypes TrgtTyp(int restaurant, int level, int job) {
    return Job(restaurant, level, job).type;
}

int TrgtVal(int restaurant, int level, int job) {
    return Job(restaurant, level, job).target;
}

int CustCount(int restaurant, int level, int job, int slot) {
    const JobDesign design = Job(restaurant, level, job);
    // Slot 3 reads `customers[2]`; slot 4 is outside and gives 0.
    return slot == 0 ? design.seconds : Cell(design.customers, slot - 1);
}

} // namespace brimvalo::UpgradeManager
