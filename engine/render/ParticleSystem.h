#pragma once
// A particle emitter and its renderer: emission by rate and bursts over a duration (looping or once),
// lifetime, speed, size and colour at birth and over lifetime, gravity and a simulation speed, on the
// engine's scaled time. Particles are spawned with engine::Random, so a seeded run repeats exactly.
// Particles leave along `direction` (local) within +/- spreadAngle, from a disc of `radius`.

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

enum class ParticleSpace { Local, World };
// Local: only the emitter's own scale applies; Hierarchy: its parents' scale too.
enum class ParticleScaling { Local, Hierarchy };

struct Particle {
    Vector2 position;  // in the simulation space
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public Renderer {
public:
    float duration_ = 5;
    bool looping_ = true;
    bool playOnAwake_ = true;
    FloatRange startLifetime_{5};
    FloatRange startSpeed_{5};
    FloatRange startSize_{1};
    Color startColor_ = Color::White();
    Vector2 gravity_{};  // world units per second squared, in the simulation space
    float simulationSpeed_ = 1;
    ParticleSpace simulationSpace_ = ParticleSpace::Local;
    ParticleScaling scalingMode_ = ParticleScaling::Local;
    int maxParticles_ = 1000;

    float rateOverTime_ = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts_;

    Vector2 direction_{0, 1};
    float spreadAngle_ = 25;  // degrees either side of the direction
    float radius_ = 0;

    AnimationCurve sizeOverLifetime_;  // factor on the start size
    Gradient colorOverLifetime_;       // factor on the start colour
    std::shared_ptr<const Texture> texture_;  // none: a soft round dot

    // With children: every particle system below this object as well.
    void Play(bool withChildren = true);
    // Stops emitting; the living particles play out unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Has particles, or will make more.
    bool IsAlive(bool withChildren = true) const;
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;
    void Draw(RenderContext& context) override;

private:
    void Advance(float dt);
    void EmitOver(float from, float step);
    void Spawn();
    Affine2D SimulationToWorld() const;
    template <typename F>
    void ForEachSystem(bool withChildren, F&& f);

    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    double rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
