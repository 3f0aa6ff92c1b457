/*
 * Simulates and draws the particles of one scene node. create() parses the definition, picks a
 * picture and starts the emitter; update() then ages the live particles, emits new ones while the
 * system is active and checks the duration last. emit() rolls a particle's random values once and
 * turns start and end values into rates per second, which age() applies. Positions are kept in the
 * parent's space, so draw() must recover the parent's transform before it writes six vertices per
 * particle.
 */
#include "particle_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../core/director.h"
#include "../core/log.h"
#include "../core/texture.h"
#include "../core/trace.h"
#include "../platform/file_utils.h"
#include "particle_definition.h"

namespace eng {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.f;

// Every system draws the same sequence of numbers, so a run is the same every time.
class ParticleRandom {
public:
    // Xorshift with a multiplied output. The top 24 bits fit a float exactly, so the largest
    // result is 1 - 2^-24 and 1 itself never comes out.
    float unit() {  // [0, 1)
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return float((state_ * 0x2545F4914F6CDD1Dull) >> 40) / float(1u << 24);
    }
    // The variance is a half-width: spread(10, 2) lies between 8 and 12. A number is drawn even
    // for a variance of 0.
    float spread(float value, float variance) { return value + variance * (unit() * 2.f - 1.f); }

private:
    // Must not be zero: the shifts would keep a zero state at zero for good.
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// The deltas are changes per second, fixed at birth; life counts down the seconds left. Spin is in
// degrees, angle in radians.
struct Particle {
    Vec2 position;  // parent's space
    Vec2 origin;    // where it was emitted, parent's space
    float life = 0.f;
    Color4F color, colorDelta;
    float size = 0.f, sizeDelta = 0.f;
    float spin = 0.f, spinDelta = 0.f;
    // gravity emitters
    Vec2 velocity;
    float radialAccel = 0.f, tangentialAccel = 0.f;
    // radial emitters
    float angle = 0.f, angleDelta = 0.f;
    float radius = 0.f, radiusDelta = 0.f;
};

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

Color4F spreadColour(ParticleRandom& rng, const Color4F& c, const Color4F& v) {
    return {clamp01(rng.spread(c.r, v.r)), clamp01(rng.spread(c.g, v.g)), clamp01(rng.spread(c.b, v.b)),
            clamp01(rng.spread(c.a, v.a))};
}

// A soft white dot, for definitions that name no picture of their own and run where the asset
// tree has none.
std::shared_ptr<Texture> builtInDot() {
    // Held weakly: systems alive together share one dot, and it is built anew after the last user
    // is gone.
    static std::weak_ptr<Texture> shared;
    if (auto dot = shared.lock()) return dot;
    constexpr int kSize = 32;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < kSize; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kSize; ++x) {
            float dx = (x + 0.5f) / kSize * 2.f - 1.f, dy = (y + 0.5f) / kSize * 2.f - 1.f;
            // The corners lie farther than 1 from the centre and clamp to 0. Half way out, 0.5 is
            // squared to 0.25 and stored as 64.
            float a = clamp01(1.f - std::sqrt(dx * dx + dy * dy));
            uint8_t* px = row + x * 4;
            px[0] = px[1] = px[2] = 255;
            px[3] = uint8_t(std::lround(a * a * 255.f));
        }
    }
    auto dot = std::make_shared<Texture>(ParticleDefinition::kDefaultTexture, surface, false);
    shared = dot;
    return dot;
}

}  // namespace

struct ParticleSystem::Impl {
    std::string file;
    ParticleDefinition def;
    // Stays false when the definition could not be read, and restart() then leaves the system
    // inactive.
    bool loaded = false;
    std::shared_ptr<Texture> texture;
    std::vector<Particle> particles;
    ParticleRandom rng;
    bool active = false;
    float elapsed = 0.f;
    double carry = 0.0;  // the fraction of a particle owed to the next frame

    void restart();
    void emit(Vec2 at);
    void age(Particle& p, float dt) const;
};

// The random state is left alone, so a restarted burst continues the sequence instead of repeating
// the first one.
void ParticleSystem::Impl::restart() {
    particles.clear();
    elapsed = 0.f;
    carry = 0.0;
    active = loaded && def.capacity > 0;
}

void ParticleSystem::Impl::emit(Vec2 at) {
    Particle p;
    // Floored above zero because the rates below divide by it.
    p.life = std::max(rng.spread(def.life, def.lifeVariance), 1e-4f);
    p.origin = Vec2(at.x + rng.spread(0.f, def.spreadX), at.y + rng.spread(0.f, def.spreadY));
    p.position = p.origin;
    Color4F start = spreadColour(rng, def.colorStart, def.colorStartVariance);
    Color4F end = spreadColour(rng, def.colorEnd, def.colorEndVariance);
    p.color = start;
    // Per second: alpha going from 1 to 0 over a life of 2 s gives -0.5.
    p.colorDelta = {(end.r - start.r) / p.life, (end.g - start.g) / p.life, (end.b - start.b) / p.life,
                    (end.a - start.a) / p.life};
    p.size = std::max(rng.spread(def.sizeStart, def.sizeStartVariance), 0.f);
    // A negative end size means the particle keeps its starting size, as sizeDelta stays 0.
    if (def.sizeEnd >= 0.f) p.sizeDelta = (std::max(rng.spread(def.sizeEnd, def.sizeEndVariance), 0.f) - p.size) / p.life;
    p.spin = rng.spread(def.spinStart, def.spinStartVariance);
    p.spinDelta = (rng.spread(def.spinEnd, def.spinEndVariance) - p.spin) / p.life;
    float direction = rng.spread(def.angle, def.angleVariance) * kDegrees;
    if (def.kind == ParticleDefinition::Kind::Gravity) {
        float speed = rng.spread(def.speed, def.speedVariance);
        p.velocity = Vec2(std::cos(direction) * speed, std::sin(direction) * speed);
        p.radialAccel = rng.spread(def.radialAccel, def.radialAccelVariance);
        p.tangentialAccel = rng.spread(def.tangentialAccel, def.tangentialAccelVariance);
    } else {
        p.angle = direction;
        p.angleDelta = rng.spread(def.spinRate, def.spinRateVariance) * kDegrees;
        p.radius = rng.spread(def.radiusStart, def.radiusStartVariance);
        p.radiusDelta = (rng.spread(def.radiusEnd, def.radiusEndVariance) - p.radius) / p.life;
        // update() ages before it emits, so a new particle is drawn before age() first sees it and
        // needs its place now.
        p.position = p.origin + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    particles.push_back(p);
}

void ParticleSystem::Impl::age(Particle& p, float dt) const {
    if (def.kind == ParticleDefinition::Kind::Gravity) {
        Vec2 away = p.position - p.origin;
        float length = away.length();
        // A gravity particle is born on its origin, where there is no outward direction; a zero
        // vector avoids dividing by zero and leaves only gravity acting.
        Vec2 radial = length > 0.f ? away / length : Vec2();
        Vec2 tangential(-radial.y, radial.x);
        Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + Vec2(def.gravityX, def.gravityY);
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.angleDelta * dt;
        p.radius += p.radiusDelta * dt;
        p.position = p.origin + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
    p.size = std::max(p.size + p.sizeDelta * dt, 0.f);
    p.spin += p.spinDelta * dt;
}

ParticleSystem::ParticleSystem() : impl_(std::make_unique<Impl>()) {}

ParticleSystem::~ParticleSystem() = default;

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    auto system = std::make_shared<ParticleSystem>();
    Impl& im = *system->impl_;
    im.file = file;
    std::string text, error;
    if (!FileUtils::getInstance()->getContents(file, text)) {
        log::error("particle", "cannot read particle definition %s", file.c_str());
    } else if (!parseParticleDefinition(text, im.def, error)) {
        log::error("particle", "bad particle definition %s: %s", file.c_str(), error.c_str());
    } else {
        im.loaded = true;
        const bool defaultPicture = im.def.texture == ParticleDefinition::kDefaultTexture;
        if (defaultPicture && !FileUtils::getInstance()->isFileExist(im.def.texture))
            im.texture = builtInDot();
        else
            im.texture = Director::getInstance()->getTextureCache()->addImage(im.def.texture);
        // update() never emits past capacity and clear() keeps the storage, so the vector does not
        // grow again.
        im.particles.reserve(size_t(im.def.capacity));
    }
    // Emitting from birth is the system's nature, not a restart the game asked for: no trace.
    im.restart();
    return system;
}

void ParticleSystem::resetSystem() {
    impl_->restart();
    trace::emit("particle", {{"node", getName()}, {"state", std::string("start")}});
}

void ParticleSystem::stopSystem() {
    // Only a restart sets this again; until then update() returns before emitting and elapsed
    // stands still.
    impl_->active = false;
    impl_->carry = 0.0;
    trace::emit("particle", {{"node", getName()}, {"state", std::string("stop")}});
}

bool ParticleSystem::isActive() const { return impl_->active; }

size_t ParticleSystem::getParticleCount() const { return impl_->particles.size(); }

const std::string& ParticleSystem::getFileName() const { return impl_->file; }

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    Impl& im = *impl_;
    for (size_t i = 0; i < im.particles.size();) {
        Particle& p = im.particles[i];
        p.life -= dt;
        if (p.life <= 0.f) {
            // The last particle fills the gap and i stays put, so the moved one still gets its
            // step in this frame. The order of particles is therefore not kept.
            p = im.particles.back();
            im.particles.pop_back();
            continue;
        }
        im.age(p, dt);
        ++i;
    }
    if (!im.active) return;

    const size_t capacity = size_t(im.def.capacity);
    // Taken in the parent's space at the moment of emission, so moving the node later leaves
    // emitted particles behind as a trail.
    Vec2 at = getNodeToParentTransform().apply(getAnchorPointInPoints());
    // At 100 particles a second and a step of 1/60 s the carry reaches 1.67: one is emitted and
    // 0.67 kept, so the next step reaches 2.33 and emits two.
    im.carry += double(im.def.emissionRate()) * dt;
    // The tolerance keeps sums of frame steps (ten times 0.1 s) from losing a particle.
    while (im.carry >= 1.0 - 1e-6 && im.particles.size() < capacity) {
        im.emit(at);
        im.carry -= 1.0;
    }
    // A full system does not save up a burst for when room frees.
    if (im.particles.size() >= capacity) im.carry = std::min(im.carry, 1.0);

    im.elapsed += dt;
    // Checked after emitting, so a duration of 0 still gives one step's worth of particles; a
    // negative one never ends.
    if (im.def.duration >= 0.f && im.elapsed >= im.def.duration - 1e-6f) im.active = false;
}

void ParticleSystem::draw(RenderQueue& queue, const AffineTransform& nodeToWorld, const DrawState& state) {
    Impl& im = *impl_;
    if (im.particles.empty()) return;
    const AffineTransform& toParent = getNodeToParentTransform();
    // nodeToWorld is the node's own transform followed by the parent's, so the inverse of the
    // first put in front leaves the parent's. A node scaled to zero has no inverse, and the parent
    // is asked instead.
    AffineTransform parentToWorld = (toParent.a * toParent.d - toParent.b * toParent.c) != 0.f
                                        ? toParent.inverted().concat(nodeToWorld)
                                        : (getParent() ? getParent()->getNodeToWorldTransform() : AffineTransform());

    Vertex* out = queue.addTriangles(getGlobalZOrder(), im.texture.get(), im.particles.size() * 6, im.def.additive);
    const float tintR = state.color.r / 255.f, tintG = state.color.g / 255.f, tintB = state.color.b / 255.f;
    const float fade = state.opacity / 255.f;
    for (const Particle& p : im.particles) {
        Color4B colour{uint8_t(std::lround(clamp01(p.color.r) * tintR * 255.f)),
                       uint8_t(std::lround(clamp01(p.color.g) * tintG * 255.f)),
                       uint8_t(std::lround(clamp01(p.color.b) * tintB * 255.f)),
                       uint8_t(std::lround(clamp01(p.color.a) * fade * 255.f))};
        float half = p.size * 0.5f;
        // Spin turns clockwise on screen, as node rotation does.
        float c = std::cos(p.spin * kDegrees) * half, s = std::sin(p.spin * kDegrees) * half;
        auto corner = [&](float cx, float cy, float u, float v) {
            Vertex vert;
            // cx and cy are -1 or 1. At a spin of 90, c is 0 and s is half, so the top right
            // corner (1, 1) lands at (+half, -half), the bottom right.
            vert.position = parentToWorld.apply(Vec2(p.position.x + cx * c + cy * s, p.position.y - cx * s + cy * c));
            vert.color = colour;
            vert.u = u;
            vert.v = v;
            return vert;
        };
        Vertex bl = corner(-1, -1, 0, 1), br = corner(1, -1, 1, 1), tl = corner(-1, 1, 0, 0), tr = corner(1, 1, 1, 0);
        for (const Vertex& v : {bl, br, tl, tl, br, tr}) *out++ = v;
    }
}

}  // namespace eng
