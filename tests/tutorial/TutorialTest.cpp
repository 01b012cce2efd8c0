/*
 * Plays the tutorial by tapping its circle, up to a chosen prompt or to the end, where the first
 * job begins in Table1. `PlayUntil` brings the game to a lesson; the test then waits, taps
 * elsewhere or taps at the wrong pace, and checks that the kitchen stays as the lesson needs it.
 * Tags tell the state of toasters and customers, and the recorded sounds tell whether a tap did
 * anything.
 */
#include "tutorial/Tutorial.h"

#include "TapThrough.h"
#include "support/GameTest.h"

namespace brimvalo {
namespace {

class TutorialTest : public GameTest {
protected:
    void SetUp() override { Open("Tutorial"); }

    // Plays on until the circle is offered with that prompt.
    void PlayUntil(std::string_view prompt) {
        // Asked only while the circle exists, so `Text` isn't called for an object that went with
        // the tutorial. The prompt may change before the circle shows, hence both conditions.
        TapThroughTutorial(Driver(), [&] { return Text("TutText").starts_with(prompt) && Shown("TutCircle"); });
        // Fails here if the tutorial ended before the prompt came.
        ASSERT_EQ(SceneName(), "Tutorial");
    }
};

TEST_F(TutorialTest, LeadsByTapsAloneIntoTheFirstJobAndStoresOnlyThatItBegan) {
    EXPECT_EQ(Stored("TUTORIAL"), 1);

    // The empty first entry gives `back` something to read, and keeps an empty text at the start
    // out of the list.
    std::vector<std::string> prompts{""};
    TapThroughTutorial(Driver(), [&] {
        if (Text("TutText") != prompts.back()) prompts.push_back(Text("TutText"));
        // Used to listen, not to stop: it records each change of text and lets the tapping run on
        // to the end.
        return false;
    });
    const std::vector<std::string> lessons{"First Tap the Bread",
                                           "The Toast is ready!",
                                           "Smells good!\nTap to serve it!",
                                           "This customer needs coffee!",
                                           "Serve dishes to earn enough coins to reach the goal!",
                                           "The toast is burned!\nDouble tap the toaster to remove burned food",
                                           "Total customers you need to serve",
                                           "Instant Serve\nServe anyone customer instantly!",
                                           "Magic Serve\nServes all the waiting customers!",
                                           "You're good to go\nStart serving your customers"};
    // The lessons are compared from the third entry on, after the empty one and the first prompt;
    // with fewer than two entries that iterator would lie past the end.
    ASSERT_GE(prompts.size(), 2u);
    EXPECT_EQ(std::vector(prompts.begin() + 2, prompts.end()), lessons);

    ASSERT_EQ(SceneName(), "Table1");
    EXPECT_EQ(Text("ProgCountText"), "0/30");
    EXPECT_EQ(Stored("BOOSTER4"), 3);
    EXPECT_EQ(Stored("BOOSTER5"), 3);
    for (const int achievement : {1, 5, 11, 12, 17})
        EXPECT_EQ(Stored(fmt::format("ACHMT_COUNT{}", achievement)), 0) << achievement;
}

TEST_F(TutorialTest, TheQuickestPlayerStillServesToastAndCoffee) {
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
        // `SetUp` has already started a game, so a new one is needed for the seed to count.
        StartAfresh();
        Open("Tutorial");
        PlayUntil("The toast is burned!");
        EXPECT_EQ(Text("ProgCountText"), "10/30") << "seed " << options.seed;
    }
}

TEST_F(TutorialTest, OnlyTheCircleAnswers) {
    PlayUntil("The Toast is ready!");
    TakeSounds();
    Tap("Bread");
    // The bread tapped past the circle must not reach a toaster.
    EXPECT_EQ(Tag("Toasters_1"), "ideal");
    EXPECT_TRUE(Shown("TutCircle"));
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(TutorialTest, WaitingLosesNeitherTheToastNorACustomer) {
    PlayUntil("The Toast is ready!");
    // Far longer than any lesson takes: the toast must not burn, nor the customer lose patience.
    Wait(120);
    EXPECT_EQ(Tag("Toasters_0"), "cooked");
    EXPECT_EQ(Tag("PA_CustPop1"), "Cust_Active");
    EXPECT_LT(Fill("PA_CustPop1/PA_Cust_ProgB"), 0.01f);
    TapThroughTutorial(Driver());
    EXPECT_EQ(SceneName(), "Table1");
}

TEST_F(TutorialTest, BurntToastTakesADoubleTap) {
    PlayUntil("The toast is burned!");
    // Two taps a second apart are two single taps, and the toast stays; the pair below follows
    // without a wait and clears it.
    for (int slowTaps = 0; slowTaps < 2; ++slowTaps) {
        Tap("TutCircle");
        Wait(1);
        EXPECT_EQ(Tag("Toasters_0"), "burned");
    }
    Tap("TutCircle");
    Tap("TutCircle");
    Wait(0.5f);
    EXPECT_EQ(Tag("Toasters_0"), "ideal");
    EXPECT_FALSE(Shown("TutCircle"));
}

TEST_F(TutorialTest, ABoosterLessonWaitsForACustomerAndNeedsNoStock) {
    // The lesson must work even with no booster left to use.
    Store("BOOSTER4", 0);
    PlayUntil("Instant Serve");
    // No tap can empty the seats here, so the test does.
    Object("Tutorial").Get<Tutorial>()->kitchen->serving.MagicBoostCall();
    // Forgets the sounds so far, the emptying of the seats included, so that the count below
    // belongs to the tap.
    TakeSounds();
    Tap("TutCircle");
    Wait(5);
    // With nobody to serve, the lesson holds back at first; it goes on within the next five
    // seconds, and the booster has sounded once.
    EXPECT_FALSE(Shown("Extra2"));

    WaitUntil([&] { return Shown("Extra2"); }, 5);
    EXPECT_EQ(TimesPlayed("Sounds/PSnd1"), 1);
    TapThroughTutorial(Driver());
    EXPECT_EQ(SceneName(), "Table1");
}

} // namespace
} // namespace brimvalo
