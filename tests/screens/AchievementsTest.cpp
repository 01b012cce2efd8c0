/*
 * Checks the achievement list as data, as laid out on its screen, and as claimed through its
 * buttons. Tests store ACHMT_COUNT values or replace achievements.json through options.assetTexts
 * before they visit the screen, then read labels, bars and marks by object path. Claims are
 * checked against the stored coins and diamonds.
 */
#include "screens/Achievements.h"

#include "screens/ScreenTest.h"

#include <gmock/gmock.h>

namespace brimvalo {

using AchievementsTest = ScreenTest;

TEST_F(AchievementsTest, EveryEntryStatesItsGoalAndSharedEventsRise) {
    Driver();
    const std::vector<Achievement> list = LoadAchievements();
    ASSERT_EQ(list.size(), 50u);
    for (const Achievement& entry : list)
        EXPECT_THAT(entry.Description, testing::HasSubstr(fmt::format(" {} ", entry.Value)));
    // Entry numbers count from 1, hence the minus 1 below. The pair {7, 47} demands that entry 47
    // has a higher goal than entry 7.
    for (const auto& [earlier, later] :
         {std::pair{1, 7}, {7, 47}, {4, 44}, {6, 45}, {8, 46}, {46, 49}, {9, 48}, {16, 43}, {43, 50}})
        EXPECT_LT(list[earlier - 1].Value, list[later - 1].Value) << later;
}

// At the reading size, and far enough from the coins beside it that the two don't read as one.
TEST_F(AchievementsTest, EveryDescriptionKeepsClearOfItsReward) {
    Visit("Achievements");
    // Pixels measures in the picture, whose size may differ from the canvas, so the gap is
    // converted before it is held against 16 units.
    const float unitsPerPixel = Screen().canvasSize.x / Screen().Picture().Size().x;
    for (const Achievement& entry : LoadAchievements()) {
        const std::string row = fmt::format("Achmt_{}/", entry.number);
        EXPECT_GE(Object(row + "Desc").label->layout.size, 22) << entry.Description;
        EXPECT_GE((Pixels(row + "UI_Coin").min.x - Pixels(row + "Desc").max.x) * unitsPerPixel, 16)
            << entry.Description;
    }
}

TEST_F(AchievementsTest, AReachedGoalIsBadgedScrolledToAndClaimedForGood) {
    // One short of the goal of 25, so there is no mark yet, and the bar stands at 24 / 25 = 0.96.
    Store("ACHMT_COUNT1", 24);
    Visit("MainScreen");
    EXPECT_FALSE(Shown("Achmt/ActiveMark"));
    Store("ACHMT_COUNT50", 10);
    Visit("MainScreen");
    EXPECT_TRUE(Shown("Achmt/ActiveMark"));

    Press("Achmt");
    EXPECT_EQ(Text("Achmt_1/Progress/ProgText"), "24/25");
    EXPECT_FLOAT_EQ(Fill("Achmt_1/Progress/ProgBar"), 0.96f);
    EXPECT_FALSE(Shown("Achmt_1/ClaimBtn"));
    Tap("Achmt_50/ClaimBtn");
    Press("BackCall");
    // A new game has 100 coins and 5 diamonds, so the reward is 10,000 coins and 120 diamonds.
    EXPECT_EQ(Stored("COINCOUNT"), 10100);
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 125);
    EXPECT_FALSE(Shown("Achmt/ActiveMark"));

    Press("Achmt");
    EXPECT_TRUE(Shown("Achmt_50/Claimed"));
    EXPECT_FALSE(Shown("Achmt_50/ClaimBtn"));
}

TEST_F(AchievementsTest, ClaimsTakeTurnsAndLabelsEndOnTheBalance) {
    options.assetTexts["achievements.json"] = R"({"Achievements": [
        {"Title": "Odd", "Description": "", "Diamond": 8, "Coins": 103, "Value": 0},
        {"Title": "Plain", "Description": "", "Diamond": 0, "Coins": 10, "Value": 0}]})";
    Visit("Achievements");
    Tap("Achmt_1/ClaimBtn");
    // This tap comes while the first claim is still under way and pays nothing: 100 + 103 gives
    // 203, not 213. After the wait the same tap pays its 10.
    Tap("Achmt_2/ClaimBtn");
    Wait(2);
    EXPECT_EQ(Text("CoinCountLab"), "203");
    EXPECT_EQ(Text("DiamondCountLab"), "13");
    Tap("Achmt_2/ClaimBtn");
    EXPECT_EQ(Stored("COINCOUNT"), 213);
}

TEST_F(AchievementsTest, AnUnreadableListIsLoggedAndShowsAsEmpty) {
    // A text cut off, an array instead of an object, an entry that is a number, and a title that
    // is one.
    for (const char* text : {"{\"Achieve", "[]", R"({"Achievements": [7]})", R"({"Achievements": [{"Title": 1}]})"}) {
        SCOPED_TRACE(text);
        options.assetTexts["achievements.json"] = text;
        StartAfresh();
        Visit("MainScreen");
        Press("Achmt");
        EXPECT_EQ(SceneName(), "Achievements");
        EXPECT_FALSE(Exists("Achmt_1"));
        EXPECT_THAT(Driver().system.log, testing::Contains(testing::HasSubstr("achievement list")));
    }
}

} // namespace brimvalo
