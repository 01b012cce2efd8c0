/*
 * Checks the title screen: where its buttons lead with and without a connection, what its settings
 * keep, and what its side buttons and shop offers do. Most tests press a control and then read the
 * scene's name, a pop-up's text or a stored number. The network, opened links, shared texts and
 * sounds are read from the test driver, so nothing outside the game is needed.
 */
#include "screens/ScreenTest.h"

namespace brimvalo {

using TitleTest = ScreenTest;

TEST_F(TitleTest, RoutesLeadOnOnlyWhileOnline) {
    const std::pair<const char*, const char*> routes[]{{"Play", "MainLevelScreen"},
                                                       {"DReward", "DailyReward"},
                                                       {"Achmt", "Achievements"},
                                                       {"OnNavigateRoute_4", "MainScreen"}};
    for (const auto& [control, scene] : routes) {
        SCOPED_TRACE(control);
        // Offline first: the same control must raise the message and leave the scene alone, then
        // work once the connection is back.
        Driver().system.online = false;
        Visit("MainScreen");
        Press(control);
        EXPECT_EQ(Text("MsgTitle"), "No Internet");
        EXPECT_EQ(SceneName(), "MainScreen");
        EXPECT_FALSE(Exists("ShopCanvas"));

        Driver().system.online = true;
        Press("MsgOkay");
        Press(control);
        EXPECT_EQ(SceneName(), scene);
    }
    // The last route names the scene it starts from, as the shop opens over the title screen, so
    // the canvas is what proves that it led on.
    EXPECT_TRUE(Shown("ShopCanvas"));
}

TEST_F(TitleTest, SettingsPauseCoverPlayAndAreKept) {
    Visit("MainScreen");
    Press("OnButtonClick_3");
    EXPECT_TRUE(Paused());
    Tap("MusicTgl");
    Tap("VibrateTgl");
    Tap("EffectTgl");
    EXPECT_EQ(Driver().audio.musicVolume, 0);
    // Drops the sounds heard so far, so that the next check sees just what the tap on the effects
    // switch causes.
    TakeSounds();
    // The second tap turns effects on again, which is why they alone read as on after the restart.
    Tap("EffectTgl");
    EXPECT_TRUE(TakeSounds().empty());
    // The settings lie over this button, so the scene must still be the title screen after they
    // close.
    Tap("Play");
    Press("SettingCloseS");
    EXPECT_FALSE(Paused());
    EXPECT_EQ(SceneName(), "MainScreen");
    EXPECT_FALSE(Shown("SettingPop"));

    Restart();
    Visit("MainScreen");
    Press("OnButtonClick_3");
    EXPECT_TRUE(Shown("EffectTgl/On"));
    EXPECT_TRUE(Shown("MusicTgl/Off"));
    EXPECT_TRUE(Shown("VibrateTgl/Off"));
}

TEST_F(TitleTest, NothingInterruptsASceneChange) {
    Visit("MainScreen");
    Tap("Play");
    // Comes while the change to the map is under way, so the shop must not open; nor may the
    // settings below pause the game.
    Tap("OnNavigateRoute_4");
    EXPECT_FALSE(Exists("ShopCanvas"));
    Press("OnButtonClick_3");
    EXPECT_EQ(SceneName(), "MainLevelScreen");
    EXPECT_FALSE(Paused());
}

TEST_F(TitleTest, ClosingTheShopOffersFreeRewardsThatNeedTheirAd) {
    Visit("MainScreen");
    const auto openOffer = [this] {
        Press("OnNavigateRoute_4");
        Press("CloseTrigger");
    };
    openOffer();
    Press("WCoins");
    // Closing the ad early earns nothing, so the coins stay at the 100 a new game has.
    Press("AdClose");
    EXPECT_EQ(Stored("COINCOUNT"), 100);

    WatchAd("WDiamonds");
    EXPECT_EQ(Text("MsgText"), "You have been rewarded 2 diamonds!");
    EXPECT_FALSE(Shown("FreeDCPopS"));
    Press("MsgOkay");
    openOffer();
    WatchAd("WCoins");
    EXPECT_EQ(Text("MsgText"), "You have been rewarded 100 coins!");
    EXPECT_EQ(Stored("COINCOUNT"), 200);
    EXPECT_EQ(Stored("DIAMONDCOUNT"), 7);
}

TEST_F(TitleTest, LogoAnswersOnceASecond) {
    Visit("MainScreen");
    // Two hits in quick succession sound once; the third comes late enough to sound again.
    Tap("MainScreen/Title");
    Press("MainScreen/Title");
    EXPECT_EQ(TimesPlayed("Sounds/MS_TitleVac"), 1);
    Tap("MainScreen/Title");
    EXPECT_EQ(TimesPlayed("Sounds/MS_TitleVac"), 2);
}

TEST_F(TitleTest, TheNewTagLeavesTheFrogsSmileWhole) {
    // In the promotion button's drawing the frog's head is drawn at half size, 6 units below the middle; the mouth,
    // outline included, runs from 4.25 to 33.25 of the head's units below the head's middle, and 43.75 to a side.
    constexpr Rect Smile{{-22, -6 - 33.25f / 2}, {22, -6 - 4.25f / 2}};
    // The layout changes with the window's shape, so the tag is measured in a new game for each.
    for (const WindowSize size : {WindowSize{1024, 768}, {1920, 1080}, {2340, 1080}}) {
        options.size = size;
        StartAfresh();
        Visit("MainScreen");
        const SceneObject& button = Object("PromoBtn");
        const Rect tag = Pixels("PromoBtn/NewTag"), smile = button.ToPixels()(Smile);
        // Tag and smile may touch but not overlap.
        EXPECT_GE(tag.min.y, smile.max.y) << size.width;
        // Keeps the tag on the button, as moving it far away would also spare the smile.
        EXPECT_TRUE(button.ToPixels()(button.SpriteBounds()).Contains(tag.Centre())) << size.width;
    }
}

TEST_F(TitleTest, SideButtonsShareLinkPromoteAndRank) {
    Store("STAR_COUNT_1", 2);
    // Beyond the range of a level's stars, and counted as 3: with the 2 above, the score below is
    // 5.
    Store("STAR_COUNT_150", 50);
    Visit("MainScreen");
    EXPECT_EQ(Text("PromoBtn/NewTag/_"), "NEW"); // A text, so that the reading rule judges it.
    Tap("OnButtonClick_2");
    Tap("OnButtonClick_4");
    Press("PromoBtn");
    Press("Promo");
    const auto& urls = Driver().system.openedUrls;
    // A set, so an address opened twice counts once: the three must differ.
    EXPECT_EQ(std::set(urls.begin(), urls.end()).size(), 3u);

    Press("OnButtonClick_5");
    EXPECT_EQ(Text("Score"), "5");
    Press("LeaderboardClose");
    Tap("OnButtonClick_1");
    EXPECT_EQ(Driver().system.sharedTexts.size(), 1u);
}

} // namespace brimvalo
