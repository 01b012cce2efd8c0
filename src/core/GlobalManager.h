#pragma once

namespace brimvalo {

// What the scenes share during a run. None of it is stored.
struct GlobalManager {
    // The job being played or chosen: restaurant 1 to 10, level 1 to 15, job 1 to 3; 0 until one is.
    static inline int TABLENO, LEVELNO, SUBLVLNO;

    // The aspect class: wide, extra-wide, or neither.
    static inline bool iPhone5, iPhone10;

    static inline bool SHOPENABLE;  // The shop is open.
    static inline bool SHOPRETURN;  // The shop has just closed; whoever opened it clears this.
    static inline bool CHECKREWARD; // An ad has paid out; whoever asked for it clears this and grants the reward.
    static inline int PROMOVAL;     // The promoted app, from 1.

    static constexpr float FoodBurnTime = 5;

    // Begins a run: clears the above, shapes the picture and, on the very first run, stores the defaults.
    static void SetUp();

    // Picks a value by the aspect class.
    template <class T>
    static T ByAspect(T normal, T wide, T extraWide) {
        return iPhone10 ? extraWide : iPhone5 ? wide : normal;
    }
};

// Lays the shop over the current scene.
void OpenShop();

} // namespace brimvalo
