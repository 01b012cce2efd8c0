#include "screens/ScreenTest.h"

// A tap that lands where a pop-up's button will be, while the pop-up opens, spends nothing; once drawn, the button
// spends.
namespace brimvalo {
namespace {

struct Spending {
    std::string name, scene;
    int restaurant = 0, level = 0, job = 0;
    std::vector<std::pair<std::string, int>> stored;
    float wait = 0.6f;             // For the fade, and in a kitchen for the target pop-up.
    std::vector<std::string> taps; // The last opens the pop-up.
    std::string button, key;       // What spends, and what it spends.
};

void PrintTo(const Spending& row, std::ostream* out) {
    *out << row.name;
}

class PopupOpeningTest : public ScreenTest, public testing::WithParamInterface<Spending> {};

TEST_P(PopupOpeningTest, NothingIsSpentBeforeTheButtonIsDrawn) {
    const Spending& row = GetParam();
    // Lives stored below five stay so, since their refill period begins now.
    Store("LIFE_FILL_LAST", std::to_string(Driver().system.LocalTicks()));
    for (const auto& [key, value] : row.stored)
        Store(key, value);
    Open(row.scene, row.restaurant, row.level, row.job);
    Wait(row.wait);
    for (std::size_t tap = 0; tap + 1 < row.taps.size(); ++tap)
        Press(row.taps[tap]);
    Tap(row.taps.back());

    const int before = Stored(row.key);
    Driver().Tap(Pixels(row.button).Centre());
    EXPECT_EQ(Stored(row.key), before);
    EXPECT_TRUE(Shown(row.button));
    Tap(row.button);
    EXPECT_NE(Stored(row.key), before);
}

const Spending Rows[] = {
    {.name = "Exit",
     .scene = "Table1",
     .restaurant = 1,
     .level = 15,
     .job = 1,
     .wait = 6,
     .taps = {"BackBtn", "PExit"},
     .button = "EYes",
     .key = "LIFECOUNT"},
    // The customer who is lost first leaves at 43 seconds. Short of diamonds, the offer leads to the purchase prompt,
    // whose No brings the offer back in; declining it fails the job, which takes the life.
    {.name = "Decline",
     .scene = "Table1",
     .restaurant = 1,
     .level = 7,
     .job = 3,
     .stored = {{"DIAMONDCOUNT", 0}},
     .wait = 45,
     .taps = {"CLDiamondBtn", "NoBtn"},
     .button = "CLCloseS",
     .key = "LIFECOUNT"},
    {.name = "Energy",
     .scene = "SubLevelScreen",
     .restaurant = 1,
     .stored = {{"LIFECOUNT", 1}, {"DIAMONDCOUNT", 20}},
     .taps = {"LifeCountPan"},
     .button = "EButton1",
     .key = "DIAMONDCOUNT"},
    {.name = "UpgradeItem",
     .scene = "UpgradeScreen",
     .restaurant = 1,
     .stored = {{"COINCOUNT", 100000}},
     .taps = {"Item_1"},
     .button = "Button",
     .key = "COINCOUNT"},
    {.name = "UpgradeAll",
     .scene = "UpgradeScreen",
     .restaurant = 1,
     .stored = {{"COINCOUNT", 100000}},
     .taps = {"ShowUpAll"},
     .button = "EButton1",
     .key = "COINCOUNT"},
    {.name = "Shop",
     .scene = "MainScreen",
     .stored = {{"DIAMONDCOUNT", 1000}},
     .taps = {"OnNavigateRoute_4", "MakePurchase_21"},
     .button = "AskBtn",
     .key = "DIAMONDCOUNT"},
};

INSTANTIATE_TEST_SUITE_P(EverySpendingPopup, PopupOpeningTest, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Spending>& info) { return info.param.name; });

} // namespace
} // namespace brimvalo
