/*
 * Keeps a list of living particles that each update ages, moves and thins out before new ones are
 * emitted into it, and that drawing turns into one textured quad per particle. Time flows from
 * Update through Advance to EmitOver, which turns a slice of the cycle into counts for Emit and
 * Spawn. Play and Stop only switch flags and, on request, clear the list; ageing ignores those
 * flags, so particles left after a stop still live out their time.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureFactory.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinDuration = 1e-3f;
// Float steps add up a hair short of whole counts.
constexpr double kCountEpsilon = 1e-4;
constexpr int kReservedParticles = 256;

const std::shared_ptr<const Texture>& DefaultDot() {
    static const std::shared_ptr<const Texture> dot = TextureFactory::Circle(32, Color::White(), 0.8f);
    return dot;
}

Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

float FloatRange::Pick() const { return Random::Range(min, max); }

template <typename F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) return f(*this);
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Awake() {
    // Without children, as each system's own Awake decides by its own flag.
    if (playOnAwake_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) {
        // A system still emitting keeps its place in the cycle instead of starting over.
        if (p.emitting_) return;
        p.playing_ = p.emitting_ = true;
        p.cycleTime_ = 0;
        p.rateCarry_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, [clear](ParticleSystem& p) {
        p.emitting_ = false;
        p.playing_ = false;
        if (clear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // Tests emitting_ rather than playing_, which Stop clears while particles may still be living.
    if (!withChildren) return emitting_ || !particles_.empty();
    for (const ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p->emitting_ || !p->particles_.empty()) return true;
    return false;
}

void ParticleSystem::Update() { Advance(Time::deltaTime() * std::max(0.0f, simulationSpeed_)); }

void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position: from rest, gravity -10 over 0.1 s gives velocity -1
        // and a move of -0.1.
        p.velocity += gravity_ * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // A zero-length cycle would make every step below 0, and the loop would never use up the
    // remaining time.
    float cycle = std::max(duration_, kMinDuration);
    float remaining = dt;
    // A step crossing the cycle's end is split there. With duration 1, cycle time 0.9 and dt 0.3,
    // it emits over the last 0.1, then over 0.2 of the next cycle when looping; otherwise emission
    // ends and the 0.2 is dropped.
    while (emitting_ && remaining > 0) {
        float step = std::min(remaining, cycle - cycleTime_);
        EmitOver(cycleTime_, step);
        cycleTime_ += step;
        remaining -= step;
        if (cycleTime_ < cycle) break;
        cycleTime_ = 0;
        if (!looping_) emitting_ = false;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitOver(float from, float step) {
    // The end is excluded so that a burst on the border of two steps fires once, in the later one.
    for (const ParticleBurst& b : bursts_)
        if (b.time >= from && b.time < from + step) Emit(b.count);
    // The fraction is carried between steps: rate 10 at 0.016 s adds 0.16 each, so the seventh
    // step reaches 1.12, emits one and keeps 0.12. Particles refused by the maximum are not owed
    // later.
    rateCarry_ += static_cast<double>(step) * std::max(0.0f, rateOverTime_);
    int whole = static_cast<int>(std::floor(rateCarry_ + kCountEpsilon));
    rateCarry_ -= whole;
    Emit(whole);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles_; ++i) Spawn();
}

Affine2D ParticleSystem::SimulationToWorld() const {
    if (scalingMode_ == ParticleScaling::Hierarchy) return Affine2D::LocalToWorld(*transform());
    Vector3 s = transform()->localScale();
    // Position and rotation are the world ones; only the parents' scale is left out.
    return Affine2D::TRS(transform()->position().xy(), transform()->rotation(), {s.x, s.y});
}

void ParticleSystem::Spawn() {
    // A seeded run depends on the order of the random draws below, so reordering them changes its
    // particles.
    Particle p;
    p.position = radius_ > 0 ? Random::insideUnitCircle() * radius_ : Vector2{};
    Vector2 heading = Rotate(direction_.Normalized(), Random::Range(-spreadAngle_, spreadAngle_));
    p.velocity = heading * startSpeed_.Pick();
    // Keeps the division by lifetime in Draw away from zero.
    p.lifetime = std::max(startLifetime_.Pick(), 1e-4f);
    p.size = startSize_.Pick();
    p.color = startColor_;
    // World particles take the emitter's transform once, at birth, and don't follow it afterwards;
    // local ones get it anew at each Draw.
    if (simulationSpace_ == ParticleSpace::World) {
        Affine2D toWorld = SimulationToWorld();
        p.position = toWorld.Apply(p.position);
        p.velocity = toWorld.ApplyVector(p.velocity);
    }
    // Room for the usual burst at once, not a growth step every few particles.
    if (particles_.capacity() == 0) particles_.reserve(static_cast<std::size_t>(std::clamp(maxParticles_, 1, kReservedParticles)));
    particles_.push_back(p);
}

void ParticleSystem::Draw(RenderContext& context) {
    if (particles_.empty()) return;
    Affine2D toScreen = simulationSpace_ == ParticleSpace::World ? context.worldToScreen : context.worldToScreen * SimulationToWorld();
    const Texture* dot = texture_ ? texture_.get() : DefaultDot().get();
    Color tint = GetColor();
    context.draw.Begin(dot, blendMode());
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        float half = p.size * sizeOverLifetime_.Evaluate(t) * 0.5f;
        Vector2 c = p.position;
        // Corners run from bottom-left around to top-left, the order kWholeTextureUvs expects.
        Vector2 corners[4] = {toScreen.Apply({c.x - half, c.y - half}), toScreen.Apply({c.x + half, c.y - half}),
                              toScreen.Apply({c.x + half, c.y + half}), toScreen.Apply({c.x - half, c.y + half})};
        context.draw.AddQuad(corners, Color32::From(p.color * colorOverLifetime_.Evaluate(t) * tint), kWholeTextureUvs);
    }
}

}  // namespace engine
