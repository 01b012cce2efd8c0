#include "support/GameTest.h"

namespace brimvalo {
namespace {

// What single tag-driven kitchens do in their own way.
class TagQuirksTest : public GameTest {
protected:
    void Begin(int restaurant) {
        Open("Table" + std::to_string(restaurant), restaurant, 1, 1);
        WaitUntil([this] { return !Paused(); });
        Wait(1);
    }

    bool Answers(std::string_view name) {
        TakeSounds();
        Tap(name);
        return TimesPlayed("Sounds/ItemTapSFX") > 0;
    }
};

TEST_F(TagQuirksTest, TheDoughTrayKeepsLoadingWhileItCutsAndFallsSilentWhenTheStovesAreFull) {
    Begin(3);
    Tap("TDonut");
    Wait(1);
    Tap("TDonut");
    EXPECT_EQ(Tag("SDonuts_1"), "inuse");
    EXPECT_TRUE(Answers("TDonut"));

    Wait(0.8f);
    EXPECT_EQ(State("T3_DMould"), "T3_TDonutAnim") << "the second tap must not restart the cutter";
    EXPECT_FALSE(Answers("TDonut"));
}

TEST_F(TagQuirksTest, WithNoCookerFreeThePattyTrayIsSilentAndTheChopperOnlyClicks) {
    Begin(5);
    EXPECT_TRUE(Answers("TTikki"));
    EXPECT_FALSE(Answers("TTikki"));

    Tap("PotatoM");
    EXPECT_EQ(Tag("PotatoM"), "effectInUse");
    Wait(0.9f);
    EXPECT_TRUE(Answers("PotatoM"));
    EXPECT_EQ(Tag("PotatoM"), "Untagged");
}

TEST_F(TagQuirksTest, ASushiPlateAnswersOnlyWhileItIsFull) {
    Begin(7);
    EXPECT_FALSE(Answers("SPlates_0"));
    Wait(3);
    EXPECT_TRUE(Answers("SPlates_0"));
}

TEST_F(TagQuirksTest, TheBakersBatFliesOnlyOnWideScreens) {
    Begin(3);
    EXPECT_TRUE(Shown("Bat"));

    options.size = {1024, 768};
    StartAfresh();
    Begin(3);
    EXPECT_FALSE(Shown("Bat"));
}

} // namespace
} // namespace brimvalo
