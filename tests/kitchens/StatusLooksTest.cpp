#include "support/GameTest.h"

// What single status-driven kitchens show that the others don't.
namespace brimvalo {
namespace {

class StatusLooksTest : public GameTest {
protected:
    void Enter(int restaurant) {
        Open("Table" + std::to_string(restaurant), restaurant, 9, 1);
        WaitUntil([this] { return !Paused(); });
    }

    void TapAndWait(std::string_view name, float seconds = 0.3f) {
        Tap(name);
        Wait(seconds);
    }
};

TEST_F(StatusLooksTest, TwoToppingsOnGarlicBreadBecomeOnePicture) {
    Enter(6);
    TapAndWait("GBRaw", 7.1f);
    TapAndWait("FryPan_1_0");
    TapAndWait("BabyCorn");
    EXPECT_TRUE(Shown("Plates_1_0/GB_Item_5"));
    TapAndWait("CapsicumOlive");
    EXPECT_TRUE(Shown("Plates_1_0/GB_Item_6"));
    EXPECT_FALSE(Shown("Plates_1_0/GB_Item_5"));
    EXPECT_FALSE(Shown("Plates_1_0/GB_Item_3"));
}

TEST_F(StatusLooksTest, CrabsFryAtThePaceOfTheOtherLinesOven) {
    Store("UGSTATUS8_10", 2);
    Enter(8);
    Tap("Raw_Crab");
    EXPECT_EQ(State("FryPan_2_0/T8_Crab_Cook_1"), "T8_CrabCook_Fry_3");
}

TEST_F(StatusLooksTest, TheShrinesEyesWakeInTurnOncePlayBegins) {
    Open("Table8", 8, 1, 1);
    Wait(2);
    EXPECT_EQ(State("T8_MJT_3_1/Table_8_19"), "T8_MJ_T3_Eye_1");
    EXPECT_NE(State("T8_MJT_3_2/Table_8_19"), "T8_MJ_T3_Eye_2");
    WaitUntil([this] { return !Paused(); });
    const float seconds = WaitUntil([this] { return State("T8_MJT_3_5/Table_8_19") == "T8_MJ_T3_Eye_5"; });
    EXPECT_NEAR(seconds, 1, 0.22f);
}

TEST_F(StatusLooksTest, TheBaguetteOvenIsLitUntilItsBreadIsGone) {
    Enter(10);
    EXPECT_FALSE(Shown("FryPan_2_0/OvenLght"));
    TapAndWait("RawBread", 7.1f);
    EXPECT_TRUE(Shown("FryPan_2_0/OvenLght"));
    TapAndWait("FryPan_2_0");
    EXPECT_FALSE(Shown("FryPan_2_0/OvenLght"));
}

} // namespace
} // namespace brimvalo
