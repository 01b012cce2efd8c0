#pragma once

#include "driver/Harness.h"
#include "driver/Objects.h"

#include <gtest/gtest.h>

namespace brimvalo {

// Plays the real game by taps, and reads what it shows, plays and stores. The game starts at its first use, so set
// `options` before that. A content fault, or a name that no object has, fails the test.
// A `name` is the end of an object's path, as for `FindObject`.
class GameTest : public testing::Test {
protected:
    HarnessOptions options;

    // For the rest: Step, Drag, Pinch, Wheel, MoveClock, Shot, and `audio`, `system` and `game`.
    Harness& Driver();

    // Another run with the same save and clock.
    void Restart();
    // Ends the game, so that another process may use its save folder. The next use starts it afresh.
    void EndGame();
    // A first run again, with `options` as they then are. `save` is the JSON text that it finds stored, if any.
    void StartAfresh(std::optional<std::string> save = std::nullopt);

    // Runs the scene's first frame. The fade keeps taps from controls for its first half second.
    void Open(const std::string& scene, int restaurant = 0, int level = 0, int job = 0);
    void Wait(float seconds) { Driver().Wait(seconds); }
    // Steps until it holds, and returns the seconds that took. Fails the test when the limit has passed.
    float WaitUntil(const std::function<bool()>& condition, float limit = 120);
    // Once the object has come in, takes two frames. Whatever lies on top of its middle gets the tap.
    void Tap(std::string_view name);

    std::string SceneName() { return Driver().game->scenes.Current().name; }
    bool Paused() { return Driver().game->clock.IsPaused(); }

    SceneObject& Object(std::string_view name);
    // For objects that come and go: false, and no failure, if there is none.
    bool Exists(std::string_view name);
    bool Shown(std::string_view name) { return Object(name).IsShown(); }
    std::string Tag(std::string_view name) { return Object(name).tag; }
    float Fill(std::string_view name) { return Object(name).fill; }
    Rect Pixels(std::string_view name) { return PixelsOf(Object(name)); }
    // Each is empty if the object has none.
    std::string Text(std::string_view name);
    std::string Sprite(std::string_view name);
    std::string State(std::string_view name);

    int Stored(std::string_view key) { return Driver().game->settings.GetInt(key); }
    std::string StoredText(std::string_view key) { return Driver().game->settings.GetText(key); }
    void Store(std::string_view key, int value) { Driver().game->settings.SetInt(key, value); }
    void Store(std::string_view key, std::string text) { Driver().game->settings.SetText(key, std::move(text)); }

    // The clips ("Sounds/GameWon") played since the last `TakeSounds`, starts of tunes included.
    std::vector<std::string> TakeSounds() { return std::exchange(Driver().audio.played, {}); }
    int TimesPlayed(std::string_view clip);
    std::string Music() { return Driver().audio.music; }

    // A subclass that overrides this calls it.
    void TearDown() override { ExpectNoFaults(); }

private:
    void ExpectNoFaults();

    std::optional<Harness> harness;
};

} // namespace brimvalo
