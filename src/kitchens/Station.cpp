/*
 * Carries out cues on the parts of one station. Perform either acts at once or starts a delayed
 * run on the room, and Act finds the part and does what the kind of cue asks. Delayed runs are
 * kept in pending, so that CancelPending can stop them before they act.
 */
#include "kitchens/Station.h"

#include "core/CommonClass.h"
#include "core/SoundManager.h"
#include "engine/Host.h"

namespace brimvalo {

namespace {

constexpr Vec2 RiseDepth{0, 21.5f};

ParticleEffect* ParticlesOf(SceneObject& part) {
    if (!part.particles) ContentFault("no particles on " + part.Path());
    return part.particles.get();
}

} // namespace

// An empty path is the station's own object. A leading slash searches from the room, so
// "/OProgs_{i}" is looked up there without its slash and with the index filled in.
SceneObject& Station::Part(const std::string& path) const {
    if (path.empty()) return object;
    return path.front() == '/' ? room.Find(ForStation(path.substr(1), index)) : object.Find(ForStation(path, index));
}

void Station::Perform(const Cue& cue) {
    if (cue.delay <= 0) return Act(cue);
    // Finished runs are dropped here, which keeps the list from growing with every delayed cue.
    std::erase_if(pending, [](const RunningSequence& run) { return !run.IsRunning(); });
    // The cue is copied because the caller's may be gone by then. The station itself is not, so it
    // must stay alive and in place until the run ends or is cancelled.
    pending.push_back(room.Start(CommonClass::ChangeTag(cue.delay, [this, cue] { Act(cue); })));
}

void Station::Perform(const Cues& cues) {
    for (const Cue& cue : cues)
        Perform(cue);
}

void Station::CancelPending() {
    for (const RunningSequence& run : std::exchange(pending, {}))
        run.Stop();
}

void Station::Act(const Cue& cue) {
    SceneObject& part = Part(cue.part);
    switch (cue.act) {
    case Cue::Act::Play:
        // A trigger takes precedence over a state name; with neither, nothing plays.
        if (!cue.trigger.empty())
            part.SetTrigger(ForStation(cue.trigger, index));
        else if (!cue.name.empty())
            part.Play(cue.NameOf(index));
        break;
    case Cue::Act::Flag: part.SetBool(cue.name, cue.value != 0); break;
    case Cue::Act::Speed:
        if (part.animator) part.animator->speed = cue.value;
        break;
    case Cue::Act::Show: part.SetActive(true); break;
    case Cue::Act::Hide: part.SetActive(false); break;
    case Cue::Act::Scale: part.scale = {cue.value, cue.value}; break;
    case Cue::Act::Rise: {
        // Its place is its parent's, so a rise that is cut short leaves nothing to put back.
        const Vec2 place = part.parent->WorldPosition();
        part.Start(CommonClass::MoveTo(part, place - RiseDepth, place, cue.value));
        break;
    }
    case Cue::Act::Look: part.SetSprite(cue.name); break;
    case Cue::Act::Emit:
        if (ParticleEffect* particles = ParticlesOf(part)) particles->Play();
        break;
    case Cue::Act::StopEmitting:
        if (ParticleEffect* particles = ParticlesOf(part)) particles->Stop();
        break;
    case Cue::Act::Sound: PlayEffect(cue.name); break;
    }
}

} // namespace brimvalo
