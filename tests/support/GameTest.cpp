/*
 * Runs the game for the tests through one harness, made at first use and replaced by
 * `StartAfresh`. Looking an object up by name throws when there is none, which ends the test with
 * a message. Content faults are collected before a game is restarted, replaced or ended, so that
 * they are reported for the run that caused them.
 */
#include "support/GameTest.h"

#include "engine/Sheets.h"

#include <stdexcept>

namespace brimvalo {

Harness& GameTest::Driver() {
    if (!harness) StartAfresh();
    return *harness;
}

// Keeps the harness, and with it the save, and starts the game in it again.
void GameTest::Restart() {
    ExpectNoFaults();
    Driver().Start();
}

void GameTest::EndGame() {
    ExpectNoFaults();
    harness.reset();
}

void GameTest::StartAfresh(std::optional<std::string> save) {
    ExpectNoFaults();
    harness.emplace(options);
    // Has to be in place before `Start`, so that the game finds it as it starts.
    harness->memory.saved = std::move(save);
    harness->Start();
}

void GameTest::Open(const std::string& scene, int restaurant, int level, int job) {
    Driver().Open(scene, restaurant, level, job);
}

float GameTest::WaitUntil(const std::function<bool()>& condition, float limit) {
    Harness& driver = Driver();
    // Looks before the first step, so a condition that already holds returns 0 and no frame
    // passes.
    for (int frame = 0; frame <= FramesOf(limit); ++frame, driver.Step())
        if (condition()) return static_cast<float>(frame) / FramesPerSecond;
    throw std::runtime_error(fmt::format("still waiting after {} s in {}", limit, SceneName()));
}

void GameTest::Tap(std::string_view name) {
    SceneObject& object = Object(name);
    if (!object.IsShown()) throw std::runtime_error("can't tap what isn't shown: " + object.Path());
    // As a player would, who taps what is drawn: a press on what is still coming in goes nowhere.
    const Handle held(object);
    WaitUntil([&] { return !held || !held->IsComingIn(); }, 1);
    if (!held) throw std::runtime_error(fmt::format("{} went while it came in", name));
    Driver().Tap(PixelsOf(*held).Centre());
}

SceneObject& GameTest::Object(std::string_view name) {
    // Called for its effect: it starts the game if none runs yet, so that there are objects to
    // search.
    Driver();
    if (SceneObject* object = FindObject(name)) return *object;
    throw std::runtime_error(fmt::format("no object {} in {}", name, SceneName()));
}

bool GameTest::Exists(std::string_view name) {
    Driver();
    return FindObject(name) != nullptr;
}

std::string GameTest::Text(std::string_view name) {
    const SceneObject& object = Object(name);
    return object.label ? object.Text() : "";
}

std::string GameTest::Sprite(std::string_view name) {
    const SceneObject& object = Object(name);
    return object.sprite ? object.sprite->name : "";
}

std::string GameTest::State(std::string_view name) {
    const SceneObject& object = Object(name);
    return object.animator ? object.animator->State() : "";
}

int GameTest::TimesPlayed(std::string_view clip) {
    return static_cast<int>(std::ranges::count(Driver().audio.played, clip));
}

void GameTest::ExpectNoFaults() {
    // Must not go through `Driver`, which would start a game, and that calls this function again
    // without end.
    if (!harness) return;
    for (const std::string& fault : harness->game->host.TakeFaults())
        ADD_FAILURE() << "Content fault: " << fault;
}

} // namespace brimvalo
