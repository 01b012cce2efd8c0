/*
 * Lets the monkey loose in each scene for a run of seeds and checks the game after every move:
 * stored counts stay in range, no faults are reported, and a pause offers a button or ends by
 * itself. Each visit must then find its way out of any pause. The first seed is played twice, and
 * both games must leave the same record.
 */
#include "core/GlobalManager.h"
#include "support/GameTest.h"
#include "whole/Monkey.h"

#include <cstdlib>

namespace brimvalo {
namespace {

constexpr int SeedsPerScene = 4, MovesPerVisit = 120, Visits = 3;

// Set FIRST_SEED to play a failure again, or to search further.
int FirstSeed() {
    const char* given = std::getenv("FIRST_SEED");
    return given ? std::atoi(given) : 1;
}

class RandomPlayTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // Returns what was heard, stored and drawn.
    std::string Play(int seed) {
        constexpr WindowSize Sizes[]{{1024, 768}, {1920, 1080}, {2340, 1080}};
        // Seeds 1 to 4 take the second, third, first and second size, all with ads; seed 5 is the
        // first without.
        options = {.size = Sizes[seed % 3], .seed = static_cast<std::uint64_t>(seed), .ads = seed % 5 != 0};
        StartAfresh();
        Monkey monkey(Driver(), options.seed);
        monkey.InventSave();
        // The monkey soon wanders off, so it is put back a few times.
        for (int visit = 0; visit < Visits && !HasFailure(); ++visit) {
            Enter(seed + visit * 7);
            for (int move = 0; move < MovesPerVisit && !HasFailure(); ++move) {
                monkey.Move();
                ExpectSoundState();
            }
            ExpectAWayOutOfThePause(monkey);
        }
        return Record();
    }

private:
    void Enter(int number) {
        const std::string& scene = GetParam();
        if (scene == "ShopScreen") {
            Open("SubLevelScreen");
            OpenShop();
            return;
        }
        // For seed 1 the three visits pass 1, 8 and 15, which open restaurants 2, 9 and 6 at
        // levels 5, 3 and 1, with jobs 1, 2 and 2. A table's scene gets restaurant 0 instead.
        Open(scene, scene.starts_with("Table") ? 0 : number % 10 + 1, number * 4 % 15 + 1, number / 2 % 3 + 1);
    }

    void ExpectSoundState() {
        for (const char* key :
             {"COINCOUNT", "DIAMONDCOUNT", "LIFECOUNT", "BOOSTER1", "BOOSTER2", "BOOSTER3", "BOOSTER4", "BOOSTER5"})
            EXPECT_GE(Stored(key), 0) << key;
        EXPECT_LE(Stored("LIFECOUNT"), 5);
        EXPECT_EQ(Driver().game->host.TakeFaults(), std::set<std::string>());

        // The target pop-up and the guide's greeting have no button, and end by themselves.
        const auto isStuck = [this] { return Paused() && Monkey::PopupButtons().empty(); };
        // Game time passes here only while the pause has no button, and for six seconds at most.
        for (int second = 0; second < 6 && isStuck(); ++second)
            Wait(1);
        EXPECT_FALSE(isStuck()) << "paused without a pop-up in " << SceneName();
    }

    void ExpectAWayOutOfThePause(Monkey& monkey) {
        // Buttons are picked at random, as one may lead to another pop-up, so many taps are
        // allowed. They draw from the monkey's own stream, which carries on into the next visit.
        for (int taps = 0; taps < 300 && Paused(); ++taps) {
            monkey.TapOneOf(Monkey::PopupButtons());
            if (Paused()) Wait(1);
        }
        EXPECT_FALSE(Paused()) << "no button ends the pause in " << SceneName();
    }

    std::string Record() {
        std::string record = *Driver().memory.saved;
        for (const std::string& clip : TakeSounds())
            record += clip;
        // The vertices go in as raw bytes, so the smallest difference in a drawn position counts.
        for (const DrawBatch& batch : Driver().game->Draw())
            record.append(reinterpret_cast<const char*>(batch.triangles.data()),
                          batch.triangles.size() * sizeof(Vertex));
        return record;
    }
};

TEST_P(RandomPlayTest, NothingBreaksAndTheSameSeedGivesTheSameGame) {
    for (int seed = FirstSeed(); seed < FirstSeed() + SeedsPerScene && !HasFailure(); ++seed) {
        // Printed beforehand, since a crash would leave no chance.
        std::cout << "FIRST_SEED=" << seed << std::endl;
        const std::string record = Play(seed);
        if (seed == FirstSeed()) {
            // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both records with their raw
            // bytes on a failure.
            EXPECT_TRUE(Play(seed) == record) << "the second game went differently";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayTest,
                         testing::Values("EntryScene", "Tutorial", "MainScreen", "MainLevelScreen", "SubLevelScreen",
                                         "UpgradeScreen", "DailyReward", "Achievements", "ShopScreen", "Table1",
                                         "Table2", "Table3", "Table4", "Table5", "Table6", "Table7", "Table8", "Table9",
                                         "Table10"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace brimvalo
