/*
 * Simulates and draws particles whose looks and motion come from a property list. `init` reads the
 * list into a `Description` and schedules `update`, which first emits new particles, then moves
 * and ages all of them and drops those whose life is over. `makeParticle` rolls each particle's
 * values once, at birth; `draw` works out size, colour and turn from them and the age. A particle
 * remembers its birthplace in the window, which is what keeps it in place when the emitter moves.
 */
#include "engine/nodes/particle_system.h"

#include "engine/base/log.h"
#include "engine/internal/plist.h"
#include "engine/internal/renderer.h"
#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr std::array kChannels{"Red", "Green", "Blue", "Alpha"};

/// A value that differs from particle to particle.
struct Varied {
    float middle = 0;
    float variance = 0;

    static Varied read(pugi::xml_node dictionary, const std::string& key, float fallback = 0) {
        // Only the middle takes the fallback; the variance has a key of its own.
        return {plist::number(dictionary, key, fallback), plist::number(dictionary, key + "Variance")};
    }

    float pick() const {
        // A generator of its own, so that effects never change the game's luck.
        static std::minstd_rand random;
        // Spread evenly: middle 10 and variance 3 give values from 7 to 13. The generator is
        // shared by all systems and has the default seed, so each run of the program draws the
        // same sequence.
        return middle + variance * std::uniform_real_distribution<float>(-1, 1)(random);
    }
};

Ref<SpriteFrame> loadPicture(std::string_view name) {
    // A frame of a loaded sheet wins over a file of the same name. Null when the file gives no
    // texture either.
    if (frameCache().contains(name))
        return frameCache().spriteFrameByName(name);
    Texture* texture = textureCache().addImage(name);
    return texture ? makeRef<SpriteFrame>(std::string(name), texture) : nullptr;
}

} // namespace

struct ParticleSystem::Description {
    explicit Description(pugi::xml_node root) {
        const auto varied = [&](const std::string& key, float fallback = 0) {
            return Varied::read(root, key, fallback);
        };
        life = varied("life", 1);
        x = varied("x");
        y = varied("y");
        angle = varied("angle");
        speed = varied("speed");
        startSize = varied("startSize", 16);
        // Some defaults rest on values read earlier, so the order matters: the end size on the
        // start size, the end colours on the start colours, and the emission rate on
        // `maxParticles` and `life`. Only the middle is taken over, not its variance.
        endSize = varied("endSize", startSize.middle);
        rotation = varied("rotation");
        spin = varied("spin");
        for (std::size_t i = 0; i < kChannels.size(); ++i) {
            startColor[i] = varied(std::string("start") + kChannels[i], 1);
            endColor[i] = varied(std::string("end") + kChannels[i], startColor[i].middle);
        }
        maxParticles = static_cast<std::size_t>(plist::number(root, "maxParticles", 50));
        duration = plist::number(root, "duration", -1);
        // Enough to keep the system about full: 100 particles that live 4 seconds make 25 a
        // second.
        emissionRate = plist::number(root, "emissionRate", static_cast<float>(maxParticles) / life.middle);
        blend = plist::flag(root, "additive") ? Blend::Additive : Blend::Normal;
    }

    Varied life, x, y, angle, speed, startSize, endSize, rotation, spin;
    std::array<Varied, kChannels.size()> startColor, endColor;
    std::size_t maxParticles;
    float duration;
    float emissionRate;
    Blend blend;
};

struct ParticleSystem::Particle {
    Vec2 birthplace; ///< the emitter's origin then, in the window
    // The way travelled since birth, along the emitter's axes; `draw` adds the birthplace.
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 0;
    float startSize = 0;
    float endSize = 0;
    float rotation = 0;
    float spin = 0;
    std::array<float, kChannels.size()> startColor{}, endColor{};

    std::uint8_t channel(std::size_t index) const {
        // Starting at 1 and ending at 0, a particle aged 1 of 4 seconds has 0.75. Variance can
        // push a value out of 0 to 1, and the cast needs it back in range.
        const float value = std::lerp(startColor[index], endColor[index], age / life);
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * kOpaque);
    }
};

ParticleSystem::ParticleSystem() = default;

// Defined where `Description` and `Particle` are complete, as destroying the members requires.
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(std::string_view file) {
    pugi::xml_document document;
    const pugi::xml_node root = plist::load(document, files::find(file).value_or(""));
    if (root)
        picture = loadPicture(plist::value(root, "textureFileName").child_value());
    else
        log::missing("particle description", file);

    // Made even when the file was not loaded, because `emit` reads it unchecked. The defaults then
    // apply, and `draw` shows nothing for want of a picture.
    description = std::make_unique<Description>(root);
    gravity = {plist::number(root, "gravityX"), plist::number(root, "gravityY")};
    // `emit` never goes beyond this number, so the vector does not have to grow later.
    particles.reserve(description->maxParticles);
    scheduleUpdate();
    return true;
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(particles.size());
}

ParticleSystem::Particle ParticleSystem::makeParticle() const {
    const Description& kind = *description;
    const float angle = kind.angle.pick() * kRadiansPerDegree;
    Particle particle{.birthplace = convertToWorldSpace({}),
                      .position = {kind.x.pick(), kind.y.pick()},
                      .velocity = Vec2{std::cos(angle), std::sin(angle)} * kind.speed.pick(),
                      .life = kind.life.pick(),
                      .startSize = std::max(0.0f, kind.startSize.pick()),
                      .endSize = std::max(0.0f, kind.endSize.pick()),
                      .rotation = kind.rotation.pick(),
                      .spin = kind.spin.pick()};
    std::ranges::transform(kind.startColor, particle.startColor.begin(), &Varied::pick);
    std::ranges::transform(kind.endColor, particle.endColor.begin(), &Varied::pick);
    return particle;
}

void ParticleSystem::emit(float dt) {
    // Carries fractions over: 50 a second for 0.05 seconds is 2.5, so two are due now and 0.5
    // stays for the next call.
    due += dt * description->emissionRate;
    for (; due >= 1; --due) {
        // What is due is used up even when the system is full, so no burst follows once there is
        // room.
        if (particles.size() < description->maxParticles)
            particles.push_back(makeParticle());
    }
    elapsed += dt;
    // Checked after emitting, so even a duration of 0 emits for one update. Particles already born
    // live on.
    emitting = description->duration < 0 || elapsed < description->duration;
}

void ParticleSystem::update(float dt) {
    if (emitting)
        emit(dt);
    for (Particle& particle : particles) {
        particle.age += dt;
        // Velocity changes before position: from rest, a pull of -100 over 0.1 seconds gives a
        // speed of -10 and a step of -1.
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Also drops newborns whose rolled life is 0 or less before they are drawn, so `age / life`
    // never divides by zero there.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (!picture)
        return;
    const Size whole = picture->getOriginalSize();
    const Affine centred{1, 0, 0, 1, -whole.width / 2, -whole.height / 2};
    // Brings birthplaces into the emitter's present space. Born at (100, 0) and seen from an
    // unturned, unscaled emitter now at (130, 0), a particle lies at (-30, 0) plus its own way.
    const Affine fromWorld = nodeToWorld().inverse();
    for (const Particle& particle : particles) {
        const Vec2 centre = particle.position + fromWorld.apply(particle.birthplace);
        // Sizes are widths, so 16 points for a picture 64 wide is a scale of 0.25; the height
        // follows in proportion.
        const float scale = std::lerp(particle.startSize, particle.endSize, particle.age / particle.life) / whole.width;
        const float turn = (particle.rotation + particle.spin * particle.age) * kRadiansPerDegree;
        const Vec2 axis = Vec2{std::cos(turn), -std::sin(turn)} * scale;
        const Affine placed{axis.x, axis.y, -axis.y, axis.x, centre.x, centre.y};
        const Color4 tint =
            modulate(state.tint, {particle.channel(0), particle.channel(1), particle.channel(2)}, particle.channel(3));
        // Applied from right to left: the picture is centred on the origin, then scaled, turned
        // and moved, then taken to the target.
        picture->draw(renderer, {state.transform * placed * centred, tint}, description->blend);
    }
}

} // namespace engine
