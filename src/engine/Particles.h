#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace brimvalo {

struct Sprite;

// Particles live in their object's space, so they move with it. Each fades in quickly and out towards its end.
struct ParticleStyle {
    std::string sprite;
    int burst = 0;                      // Thrown at once on `Play`.
    float rate = 0;                     // Thrown each second from `Play` to `Stop`.
    float life = 1;                     // Seconds.
    Rect area;                          // Where they appear.
    float direction = 90, spread = 360; // Degrees anticlockwise from the right, and the width of the fan.
    float speed = 100;                  // Of the fastest; the slowest have half.
    float gravity = 0;                  // Downward.
    float startScale = 1, endScale = 1;
    float spin = 0; // Degrees a second at most, either way.
    Color tint;
    bool autoPlay = false; // Plays whenever its object is shown.
};

class ParticleEffect {
public:
    struct Particle {
        Vec2 position, velocity;
        float spin, age;
    };

    explicit ParticleEffect(ParticleStyle style);

    ParticleStyle style;
    const Sprite* const sprite;

    void Play();
    // Those in the air live on.
    void Stop() { playing = false; }
    const std::vector<Particle>& Particles() const { return particles; }

    void Reset();
    void Step();

private:
    void Throw();

    std::vector<Particle> particles;
    bool playing = false, fresh = true;
    float owed = 0;
};

} // namespace brimvalo
