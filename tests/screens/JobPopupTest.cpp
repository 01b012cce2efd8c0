/*
 * Exercises the pop-up that a level's button opens on the level map: what it shows of the next
 * job, and what its boosters, hints and buttons do. Choose stores the progress that makes a given
 * job the next one and opens the pop-up by a tap; ChooseFirstOf first looks up a job of the wanted
 * type. Tapping a booster only arms it, and the stock goes down when the job really starts. Until
 * then the help can disarm it and an upgrade suggestion can hold the start back.
 */
#include "core/GlobalManager.h"
#include "screens/ScreenTest.h"
#include "tables/UpgradeManager.h"

namespace brimvalo {
namespace {

class JobPopupTest : public ScreenTest {
protected:
    void Choose(int restaurant, int level, int job) {
        // Levels are numbered through all restaurants, fifteen to each: level 3 of restaurant 2 is
        // 15 + 3 = 18.
        const int number = (restaurant - 1) * 15 + level;
        // The pop-up offers the job after those already won, so job 1 needs a count of 0 and job 3
        // a count of 2.
        Store(fmt::format("STAR_COUNT_{}", number), job - 1);
        // The camera glides to the highest level reached.
        for (int other = 1; other <= 150; ++other)
            Store(fmt::format("LEVEL_LOCK_{}", other), other == number);
        Visit("SubLevelScreen", restaurant);
        Tap(fmt::format("LevelBtn_{}", level));
        Wait(0.6f);
    }

    // Searches restaurant by restaurant and leaves the pop-up open on the first match. Without
    // one, ADD_FAILURE marks the test as failed but lets it run on with an empty design.
    JobDesign ChooseFirstOf(TargetTypes type) {
        for (int restaurant = 1; restaurant <= 10; ++restaurant)
            for (int level = 1; level <= 15; ++level)
                for (int job = 1; job <= 3; ++job)
                    if (const JobDesign design = UpgradeManager::Job(restaurant, level, job); design.type == type) {
                        Choose(restaurant, level, job);
                        return design;
                    }
        ADD_FAILURE() << "no job of that type";
        return {};
    }

    // The numbers of the recommended boosters.
    std::string Marks() {
        std::string marks;
        for (const char booster : {'1', '2', '3'})
            if (Shown(fmt::format("Booster{}/Rcmd", booster))) marks += booster;
        return marks;
    }
};

TEST_F(JobPopupTest, ShowsEveryKindOfTarget) {
    using enum TargetTypes;
    // The marks list the recommended boosters in order, so "23" means the second and the third. A
    // time limit adds booster 2, except for serving and likes, where booster 3 stays alone.
    const struct {
        TargetTypes type;
        const char *picture, *sprite, *marks;
    } cases[]{
        {Price, "Target1", "UI_BTarget11", ""},     {TimePrice, "Target1", "UI_BTarget11", "2"},
        {Serve, "Target1", "UI_BTarget12", "3"},    {TimeServe, "Target1", "UI_BTarget12", "3"},
        {Likes, "Target1", "UI_Sheet_167", "3"},    {TimeLikes, "Target1", "UI_Sheet_167", "3"},
        {Angry, "Target2", "UI_BTarget21", "3"},    {TimeAngry, "Target2", "UI_BTarget21", "23"},
        {Garbage, "Target2", "UI_BTarget22", ""},   {TimeGarbage, "Target2", "UI_BTarget22", "2"},
        {Overcook, "Target2", "UI_BTarget23", "1"}, {TimeOverCook, "Target2", "UI_BTarget23", "12"},
    };
    for (const auto& [type, picture, sprite, marks] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const JobDesign job = ChooseFirstOf(type);
        EXPECT_TRUE(Shown(picture));
        EXPECT_EQ(Sprite(picture), sprite);
        // The number stands in Target1/Text even when the picture shown is Target2.
        EXPECT_EQ(Text("Target1/Text"), std::to_string(job.target));
        EXPECT_EQ(Marks(), marks);
        // A job with seconds shows its time under TargetIcon_2; any other shows its number of
        // customers under TargetIcon_1.
        const char* limit = job.seconds > 0 ? "TargetIcon_2/Text" : "TargetIcon_1/Text";
        EXPECT_TRUE(Shown(limit));
        EXPECT_EQ(Text(limit), std::to_string(job.seconds > 0 ? job.seconds : job.CustomerTotal()));
    }
}

TEST_F(JobPopupTest, ShowsTheWonJobsAndCloses) {
    Choose(2, 3, 2);
    EXPECT_EQ(Text("TargetTitle"), "Level 18  - 2");
    // One job is won and the second is next, so the first star is complete, the second active and
    // the third not shown.
    EXPECT_EQ(State("StarB_1/StarF"), "TPC_StarFComp");
    EXPECT_EQ(State("StarB_2/StarF"), "TPC_StarFActive");
    EXPECT_FALSE(Shown("StarB_3/StarF"));
    EXPECT_TRUE(Shown("BarB_1/Image"));
    EXPECT_FALSE(Shown("BarB_2/Image"));

    Tap("TargetCloseS");
    // The pop-up is still closing, and its play button must no longer start the job.
    Tap("PlayBtn");
    Wait(1);
    EXPECT_FALSE(Shown("TargetPopCanvas"));
    EXPECT_EQ(SceneName(), "SubLevelScreen");
}

TEST_F(JobPopupTest, OneHintShowsAtATime) {
    ChooseFirstOf(TargetTypes::TimeAngry);
    const std::tuple<const char*, const char*, float> hints[]{
        {"ShowHintPop_3", "Coins you need to earn to complete the level.", -340},
        {"ShowHintPop_2", "No customer should leave unserved.", 340},
        {"ShowHintPop_4", "Complete the target in given time.", -340},
    };
    for (const auto& [button, text, x] : hints) {
        Tap(button);
        EXPECT_TRUE(Shown("HintPop"));
        EXPECT_EQ(Text("HintText"), text);
        EXPECT_EQ(Object("HintPop").position.x, x);
    }
    // The three buttons share one HintPop, which changes its text and place; the button whose hint
    // is showing hides it again.
    Tap("ShowHintPop_4");
    EXPECT_FALSE(Shown("HintPop"));
}

TEST_F(JobPopupTest, PlayTakesTheArmedBoostersOnce) {
    Choose(1, 2, 2);
    // Booster 2 is armed and disarmed again. After the first PlayBtn, the second must not take the
    // boosters twice, and Booster2 must not be armed any more.
    for (const char* control : {"Booster1", "Booster2", "Booster3", "Booster2", "PlayBtn", "PlayBtn", "Booster2"})
        Tap(control);
    WaitUntil([&] { return SceneName() == "Table1"; }, 1);
    EXPECT_EQ(GlobalManager::LEVELNO, 2);
    EXPECT_EQ(GlobalManager::SUBLVLNO, 2);
    EXPECT_EQ(Stored("LIFECOUNT"), 5);
    for (const int booster : {1, 2, 3}) {
        const int used = booster != 2;
        EXPECT_EQ(Stored(fmt::format("ACTIVEBOOSTER_{}", booster)), used);
        EXPECT_EQ(Stored(fmt::format("BOOSTER{}", booster)), 3 - used);
        // Counters 13 to 15 belong to boosters 1 to 3.
        EXPECT_EQ(Stored(fmt::format("ACHMT_COUNT{}", 12 + booster)), used);
    }
}

TEST_F(JobPopupTest, TheHelpDisarmsAndAnEmptyStockLeadsToTheShop) {
    Store("BOOSTER2", 0);
    Choose(1, 1, 1);
    Tap("Booster1");
    EXPECT_FALSE(Shown("BText1"));
    // The help takes the pop-up's place, and coming back from it starts with nothing armed and the
    // stock's number visible again.
    Tap("ShowBHPop");
    EXPECT_FALSE(Shown("TargetPopCanvas"));
    Tap("HideBHPop");
    EXPECT_EQ(Stored("ACTIVEBOOSTER_1"), 0);
    EXPECT_TRUE(Shown("BText1"));

    Tap("Booster2");
    EXPECT_EQ(Stored("ACTIVEBOOSTER_2"), 0);
    EXPECT_EQ(Sprite("PurchaseImg"), "UI_ShopBooster2");
    Tap("HidePurchPop");
    Press("PurchCallYes"); // Too late.
    EXPECT_FALSE(Exists("ShopCanvas"));

    Press("LevelBtn_1");
    Tap("Booster2");
    Tap("PurchCallYes");
    EXPECT_TRUE(GlobalManager::SHOPENABLE);
    EXPECT_FALSE(Shown("TargetPopCanvas"));
}

TEST_F(JobPopupTest, AfterAToughJobAnUpgradeIsSuggestedFirst) {
    Store("TIMETOUPGRADEFLAG", 1);
    Choose(1, 1, 2);
    EXPECT_TRUE(Shown("SkeletonH22"));
    Tap("Booster1");
    Tap("PlayBtn");
    Wait(1);
    EXPECT_TRUE(Shown("TTUPop"));
    // The suggestion comes before the start, so the armed booster is still in stock.
    EXPECT_EQ(Stored("BOOSTER1"), 3);

    Tap("TTUPopClose");
    // Closing the suggestion starts the job; a second tap must not take another booster.
    Tap("TTUPopClose");
    WaitUntil([&] { return SceneName() == "Table1"; }, 1);
    EXPECT_EQ(Stored("BOOSTER1"), 2);
    EXPECT_EQ(Stored("TIMETOUPGRADEFLAG"), 0);
}

TEST_F(JobPopupTest, BeginnersAndFinishedKitchensAreOfferedNoUpgrade) {
    Store("KITCHENMAX2", 1);
    // Restaurant 1 offers the upgrade for the first job of level 4 but not of level 3. The test
    // before gets it for job 2 of level 1, so the level alone doesn't decide. In restaurant 2,
    // KITCHENMAX2 rules it out.
    for (const auto& [restaurant, level, offered] : {std::tuple{1, 3, false}, {1, 4, true}, {2, 4, false}}) {
        // Stored anew each time, since the flag is cleared where no upgrade is offered.
        Store("TIMETOUPGRADEFLAG", 1);
        Choose(restaurant, level, 1);
        EXPECT_EQ(Shown("UpgradeBtn"), offered);
        EXPECT_EQ(Shown("SkeletonH22"), offered);
        EXPECT_EQ(Stored("TIMETOUPGRADEFLAG"), offered);
    }
}

} // namespace
} // namespace brimvalo
