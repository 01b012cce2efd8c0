#pragma once

#include "kitchens/Menu.h"

// The ten kitchens, as they are for the job about to be played.

namespace brimvalo {

Menu PlayTable_1();  // Toast and coffee.
Menu PlayTable_2();  // Pancakes and juice.
Menu PlayTable_3();  // Donuts and pretzels.
Menu PlayTable_4();  // Noodles and burgers.
Menu PlayTable_5();  // Sandwiches and fries.
Menu PlayTable_6();  // Garlic bread, pizza and soup.
Menu PlayTable_7();  // Pasta, hot dogs and sushi.
Menu PlayTable_8();  // Mummy jalapenos, crabs and soup.
Menu PlayTable_9();  // Pies, cookies, marshmallows and juice.
Menu PlayTable_10(); // Waffles, baguettes, cupcakes and apple candies.

inline constexpr Timings TagTimings{
    .handOver = 0.3f, .topping = 0.25f, .served = 0.2f, .cookerThrown = 0.45f, .trashFlight = 0.5f};
inline constexpr Timings StatusTimings{.handOver = 0.25f, .topping = 0.15f, .trashFlight = 0.2f};

} // namespace brimvalo
