/*
 * Times the machines that fill their holders unasked, and taps those holders at awkward moments:
 * when nobody wants the drink, before a bowl is ready, and while the machine is still busy. Most
 * tests fix the customers' orders and wait for a given seat, so that it is known who will take
 * what is tapped.
 */
#include "kitchens/KitchenTest.h"

namespace brimvalo {
namespace {

class MachineTest : public KitchenTest {
protected:
    // Whether something of the holder has played that state.
    bool Plays(const char* holder, const char* state) {
        return std::ranges::any_of(ObjectsFrom(Object(holder)),
                                   [&](const SceneObject* part) { return part->IsShown() && part->IsInState(state); });
    }
};

TEST_F(MachineTest, AMachineFillsItsHoldersAtTheStartAndAgainAfterAServe) {
    // Seconds until the holder is filled: `first` from the opening of the kitchen, `next` from the
    // tap that serves, `instant` from the opening with the instant cooker armed.
    struct Case {
        int restaurant, dish;
        const char *holder, *filled;
        float first, next, instant;
    };
    const Case cases[] = {
        {1, 6, "CPlates_0", "T1_CCup1", 4.45f, 4.87f, 0},
        {2, 6, "JuiceCups_0", "JuiceIn", 5, 4, 1},
        {3, 6, "PPlates_0", "T3_PPretz1In", 3.95f, 4.37f, 0},
        {6, 6, "ServeSoup_0", "T6_SoupIn_1", 8, 7, 1},
        {7, 14, "SPlates_0", "T7_SuPSushiIn", 4, 4.2f, 0.05f},
        {8, 7, "ServeSoup_0", "T8_SoupIn_1", 8, 7, 1},
        {9, 11, "JGlasses_0", "T9_JGlassIn", 3.5f, 3.7f, 0.5f},
        {9, 12, "MPlates_0", "T9_PMarshmallowIn", 4, 4.2f, 0.05f},
    };
    constexpr float Slack = 0.05f;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("restaurant {}, {}", c.restaurant, c.holder));
        const auto secondsToFill = [&] { return WaitUntil([&] { return Plays(c.holder, c.filled); }); };
        Arm(InstantCooker);
        Begin(c.restaurant);
        EXPECT_NEAR(secondsToFill(), c.instant, Slack);

        // The booster stays stored from the run above and has to be taken back before the plain
        // times are measured.
        Arm(InstantCooker, false);
        Begin(c.restaurant);
        OfferOnly(c.dish);
        EXPECT_NEAR(secondsToFill(), c.first, Slack);
        // A holder can show its filling slightly before it may be served, so the tap must not come
        // at once.
        Wait(0.2f);
        AwaitOrder(1);
        Tap(c.holder);
        EXPECT_NEAR(secondsToFill(), c.next, Slack);
    }
}

TEST_F(MachineTest, ADrinkThatNobodyWantsStaysHoweverItIsTapped) {
    for (const auto& [restaurant, cup] : {std::pair{1, "CCups_0"}, {2, "JuiceCups_0"}}) {
        Begin(restaurant);
        OfferOnly(1);
        AwaitOrder(2);
        // Quick enough to be a double tap, which would throw burnt food away.
        Taps(fmt::format("{0} {0}", cup), 0.15f);
        EXPECT_TRUE(Shown(cup));
        EXPECT_EQ(Discards(), 0);
    }
}

TEST_F(MachineTest, ABowlIsNotServedBeforeItIsReady) {
    Begin(6);
    OfferOnly(6);
    WaitUntil([this] { return Shown("ServeSoup_0"); });
    // The bowl is in view but not ready, so this tap does nothing. After 0.2 s the same tap serves
    // it.
    Taps("ServeSoup_0", 0.2f);
    EXPECT_EQ(Achievement(29), 0);
    Tap("ServeSoup_0");
    EXPECT_EQ(Achievement(29), 1);
}

TEST_F(MachineTest, AMachineWhoseHoldersAllGoWhileItFinishesStartsAgain) {
    for (const auto& [restaurant, row, achievement] : {std::tuple{2, "JuiceCups", 20}, {6, "ServeSoup", 29}}) {
        const std::string first = fmt::format("{}_0", row), second = fmt::format("{}_1", row);
        UpgradeAll(restaurant, 1);
        Begin(restaurant);
        OfferOnly(6);
        // With the third seat waiting there are enough orders for the three servings below.
        AwaitOrder(3);
        Tap(first);
        WaitUntil([&] { return Shown(first); });
        // The first is ready after 0.15 s, and the cycle ends 0.15 s later, with the second.
        Wait(0.15f);
        // Both holders are emptied in the 0.15 s before the cycle ends, so no later tap is there
        // to start the machine again.
        Taps(fmt::format("{} {}", first, second), 0);
        ASSERT_EQ(Achievement(achievement), 3);
        WaitUntil([&] { return Shown(first) && Shown(second); }, 5.5f);
    }
}

TEST_F(MachineTest, UnderTheInstantCookerOnlyTheJuicerRestartsWhileItIsBusy) {
    for (const auto& [restaurant, row] : {std::pair{2, "JuiceCups"}, {6, "ServeSoup"}}) {
        Arm(InstantCooker);
        UpgradeAll(restaurant, MaxUpgradeLevel);
        Begin(restaurant);
        OfferOnly(6);
        AwaitOrder(2);
        // The first serve sets the machine going and the second comes 0.1 s later, while it is at
        // work. The juicer fills both glasses again, but the soup machine leaves its second bowl
        // out.
        Taps(fmt::format("{0}_0 {0}_1", row), 0.1f);
        Wait(1);
        EXPECT_TRUE(Shown(fmt::format("{}_0", row)));
        EXPECT_EQ(Shown(fmt::format("{}_1", row)), restaurant == 2);
    }
}

} // namespace
} // namespace brimvalo
