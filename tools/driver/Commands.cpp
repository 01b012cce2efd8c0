/*
 * Carries out text commands on the running game and answers each with one line of JSON. Answer
 * looks the first word up in a table and passes the remaining words to the function found there,
 * which acts through the Harness and may add fields of its own. A Refusal thrown on the way
 * becomes the error in the answer. Whatever the outcome, the save is flushed and the state of the
 * game is added at the end.
 */
#include "driver/Commands.h"

#include "core/Keys.h"
#include "driver/Autoplayer.h"
#include "driver/Objects.h"
#include "driver/Words.h"
#include "platform/Ticks.h"
#include "tables/UpgradeManager.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace brimvalo {
namespace {

using Json = nlohmann::ordered_json;

// Reads all its words before it acts, so that a refused command has done nothing.
using Command = void (*)(Harness& harness, Words& words, Json& answer);

constexpr float FarPixels = 100'000;

// The braces guarantee evaluation from left to right, so x is read before y.
Vec2 Point(Words& words) {
    return {words.Number(-FarPixels, FarPixels), words.Number(-FarPixels, FarPixels)};
}

SceneObject& Named(const std::string& name) {
    SceneObject* object = FindObject(name);
    if (!object) throw Refusal("no object " + name);
    return *object;
}

// Keeps 1 / perUnit as the smallest step: 12.34 with 10 gives 12.3.
double Rounded(float value, double perUnit) {
    return std::round(value * perUnit) / perUnit;
}

// The rect is x, y, width and height, in tenths of a pixel. Fields after the tag appear only for
// objects that have such a thing, so a reader must expect them to be absent.
Json Describe(const SceneObject& object) {
    const Rect pixels = PixelsOf(object);
    Json rect;
    for (const float value : {pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y})
        rect.push_back(Rounded(value, 10));
    Json entry{{"path", object.Path()}, {"shown", object.IsShown()}, {"rect", rect}, {"tag", object.tag}};
    if (object.sprite) entry["sprite"] = object.sprite->name;
    if (object.label) entry["text"] = object.Text();
    if (object.animator) entry["state"] = object.animator->State();
    if (object.fillKind != Fill::None) entry["fill"] = Rounded(std::clamp(object.fill, 0.f, 1.f), 1e6);
    if (!object.tapArea.IsEmpty()) entry["tappable"] = true;
    return entry;
}

void Wait(Harness& harness, Words& words, Json&) {
    const double seconds = words.Number(0.0, 1e6);
    words.End();
    // Rounds up to whole frames, but forgives a tiny excess from the multiplication: 6.0000001
    // frames stay 6 instead of becoming 7. Zero seconds step no frame.
    harness.Step(static_cast<int>(std::ceil(seconds * FramesPerSecond - 0.001)));
}

void Tap(Harness& harness, Words& words, Json&) {
    // A number starts a point, and anything else is taken as an object's name.
    if (words.NumberIsNext()) {
        const Vec2 point = Point(words);
        words.End();
        return harness.Tap(point);
    }
    const std::string name = words.Rest();
    const SceneObject& object = Named(name);
    // An object that exists but is hidden is refused, since a tap at its place would reach
    // something else or nothing.
    if (!object.IsShown()) throw Refusal("not shown: " + object.Path());
    harness.Tap(PixelsOf(object).Centre());
}

void Drag(Harness& harness, Words& words, Json&) {
    const Vec2 from = Point(words), to = Point(words);
    words.End();
    harness.Drag(from, to);
}

void Pinch(Harness& harness, Words& words, Json&) {
    const float from = words.Number(0.f, FarPixels), to = words.Number(0.f, FarPixels);
    words.End();
    harness.Pinch(from, to);
}

void Wheel(Harness& harness, Words& words, Json&) {
    const float notches = words.Number(-1e4f, 1e4f);
    words.End();
    harness.Wheel(notches);
}

void Open(Harness& harness, Words& words, Json&) {
    const std::string scene = words.Word();
    if (!harness.game->scenes.Knows(scene)) throw Refusal("no scene " + scene);
    // Numbers may be left off from the end, and count as 0: after the scene, a lone 2 means
    // restaurant 2, level 0 and job 0.
    const auto optional = [&](int most) { return words.AtEnd() ? 0 : words.Number(0, most); };
    const int restaurant = optional(RestaurantCount), level = optional(LevelsPerRestaurant),
              job = optional(JobsPerLevel);
    words.End();
    harness.Open(scene, restaurant, level, job);
}

void Set(Harness& harness, Words& words, Json&) {
    using enum StoredSettings::Kind;
    const std::string key = words.Word();
    // Else the game would store a save that it then sets aside as damaged.
    const auto refuseUnless = [&](StoredSettings::Kind given) {
        // A key of no known kind takes either an integer or a text.
        const auto holds = keys::KindOf(key);
        if (holds && *holds != given) throw Refusal(key + (*holds == Text ? " holds a text" : " holds an integer"));
    };
    if (words.NumberIsNext()) {
        const int value = words.Number(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        words.End();
        refuseUnless(WholeNumber);
        return harness.game->settings.SetInt(key, value);
    }
    // Parsing without exceptions turns bad JSON into a discarded value, which is no string and so
    // is refused below. The quotes are required: "abc" is stored as abc, while a bare abc is an
    // error.
    const Json text = Json::parse(words.Rest(), nullptr, false);
    if (!text.is_string()) throw Refusal("a value is an integer or a quoted text");
    refuseUnless(Text);
    harness.game->settings.SetText(key, text.get<std::string>());
}

void Get(Harness& harness, Words& words, Json& answer) {
    const StoredSettings::Value* stored = harness.game->settings.Find(words.Word());
    words.End();
    // A key that isn't stored reads as 0, and only the "stored" field tells it from a real 0.
    std::visit([&](const auto& value) { answer["value"] = value; }, stored ? *stored : 0);
    answer["stored"] = stored != nullptr;
}

void MoveClock(Harness& harness, Words& words, Json&) {
    constexpr double Year1To9999 = 315'537'897'599;
    const double now = static_cast<double>(harness.system.ticks) / TicksPerSecond;
    // The number is a shift, not a time, so its limits move with the clock. At 100 seconds it can
    // go back by 100 at most, which keeps the clock from falling below zero.
    const double seconds = words.Number(-now, Year1To9999 - now);
    words.End();
    harness.MoveClock(seconds);
}

void Look(Harness&, Words& words, Json& answer) {
    // Without a name it describes all objects, otherwise those that ObjectsFrom gives for the
    // named one.
    for (const SceneObject* object : words.AtEnd() ? AllObjects() : ObjectsFrom(Named(words.Rest())))
        answer["objects"].push_back(Describe(*object));
}

void Shot(Harness& harness, Words& words, Json&) {
    if (const auto trouble = harness.Shot(words.Rest())) throw Refusal(*trouble);
}

void PlayJob(Harness& harness, Words& words, Json& answer) {
    words.End();
    const auto result = Autoplay(harness);
    // Autoplay also returns nothing if the kitchen goes away during play, so this error can follow
    // taps that were made.
    if (!result) throw Refusal("no job is being played");
    answer["result"] = *result;
}

Command CommandNamed(const std::string& name) {
    // Built once, on first use. A new command needs an entry here to be reachable.
    static const std::map<std::string, Command> commands{
        {"wait", Wait}, {"tap", Tap}, {"drag", Drag}, {"pinch", Pinch},     {"wheel", Wheel}, {"open", Open},
        {"set", Set},   {"get", Get}, {"look", Look}, {"clock", MoveClock}, {"shot", Shot},   {"autoplay", PlayJob},
    };
    const auto found = commands.find(name);
    if (found == commands.end()) throw Refusal("unknown command " + name);
    return found->second;
}

} // namespace

std::string Answer(Harness& harness, std::string_view line) {
    // Cleared before the command runs, so that the answer lists only the sounds since then.
    harness.audio.played.clear();
    Json answer{{"ok", true}};
    try {
        Words words(line);
        const Command command = CommandNamed(words.Word());
        command(harness, words, answer);
    } catch (const Refusal& refusal) {
        // Replaces the whole answer, so fields that the command had already added are dropped.
        // Exceptions of other types pass through to the caller.
        answer = {{"ok", false}, {"error", refusal.what()}};
    }
    // A refused command has changed nothing, so its own error says more.
    if (const auto unsaved = harness.FlushSave(); unsaved && answer["ok"] == true) {
        answer["ok"] = false;
        answer["error"] = unsaved->text;
    }

    answer["scene"] = harness.game->scenes.Current().name;
    answer["timeScale"] = harness.game->clock.timeScale;
    answer["sounds"] = harness.audio.played;
    answer["faults"] = harness.game->host.TakeFaults();
    answer["music"] = harness.audio.music;
    // Taking the list empties it, so each opened address is reported in one answer only. Shared
    // texts work the same way.
    if (!harness.system.openedUrls.empty()) answer["opened"] = std::exchange(harness.system.openedUrls, {});
    if (!harness.system.sharedTexts.empty()) answer["shared"] = std::exchange(harness.system.sharedTexts, {});
    // No indentation keeps the answer on one line. Invalid UTF-8 in a name or text is replaced,
    // where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace brimvalo
