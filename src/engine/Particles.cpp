/*
 * Moves particles in steps of one frame: `Step` starts an autoplaying effect, throws what the rate
 * owes, moves and ages the particles, then drops those that have reached their life.
 */
#include "engine/Particles.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Sheets.h"

#include <utility>

namespace brimvalo {

ParticleEffect::ParticleEffect(ParticleStyle given)
    : style(std::move(given)), sprite(SheetLibrary::instance->Find(style.sprite)) {}

void ParticleEffect::Play() {
    playing = true;
    for (int count = 0; count < style.burst; ++count)
        Throw();
}

void ParticleEffect::Reset() {
    particles.clear();
    playing = false;
    fresh = true;
}

void ParticleEffect::Throw() {
    RandomStream& random = DecorRandom();
    const Vec2 at{random.Between(style.area.min.x, style.area.max.x),
                  random.Between(style.area.min.y, style.area.max.y)};
    // The default 90 and 360 give angles from -90 to 270, a full circle.
    const Vec2 heading = Direction(style.direction + style.spread * random.Between(-0.5f, 0.5f));
    particles.push_back({at, heading * style.speed * random.Between(0.5f, 1), style.spin * random.Between(-1, 1), 0});
}

void ParticleEffect::Step() {
    if (std::exchange(fresh, false) && style.autoPlay) Play();
    if (playing) owed += style.rate * FrameSeconds;
    // The fraction left in `owed` carries over: at 0.4 a frame, the third frame reaches 1.2,
    // throws one and keeps 0.2.
    for (; owed >= 1; --owed)
        Throw();
    for (Particle& particle : particles) {
        particle.velocity.y -= style.gravity * FrameSeconds;
        particle.position += particle.velocity * FrameSeconds;
        particle.age += FrameSeconds;
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= style.life; });
}

} // namespace brimvalo
