// An emitter of particles, described by a property list.
#pragma once

#include "engine/nodes/node.h"
#include "engine/pictures/sprite_frame.h"

namespace engine {

/// Particles stay where they were born when the emitter moves on. The description is a flat dictionary.
/// All keys but the picture are optional:
///
///     textureFileName   a frame of a loaded sheet, or else a picture file
///     maxParticles      how many live at once
///     duration          seconds of emission; negative (the default) is for ever
///     emissionRate      per second; by default maxParticles / life
///     gravityX gravityY
///     additive          <true/> for light, sparks and fire
///
/// and these, each with a "...Variance" that is added or taken off at random:
///
///     life  x y  angle (degrees, anticlockwise from the right)  speed  startSize endSize (widths in points)
///     rotation  spin (degrees per second)  startRed startGreen startBlue startAlpha  endRed ... endAlpha (0 to 1)
class ParticleSystem : public Creatable<ParticleSystem, Node> {
public:
    ParticleSystem();
    ~ParticleSystem() override;
    /// Starts emitting as soon as it is in the running scene.
    bool init(std::string_view plist);

    Vec2 getGravity() const { return gravity; }
    void setGravity(Vec2 pull) { gravity = pull; }

    int getParticleCount() const;

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Description;
    struct Particle;

    void emit(float dt);
    Particle makeParticle() const;

    std::unique_ptr<const Description> description;
    Ref<SpriteFrame> picture;
    std::vector<Particle> particles;
    Vec2 gravity;
    float elapsed = 0;
    float due = 0;
    bool emitting = true;
};

} // namespace engine
