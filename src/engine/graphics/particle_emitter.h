#pragma once

#include <deque>

#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace zentrail {

/// How the particles of one emitter are born, move and fade, in metres, seconds and degrees.
struct ParticleStyle {
    /// A plain disc when there is none.
    Sprite sprite = {};

    /// Particles a second.
    float rate = 20;
    float lifetime = 0.6f;

    /// Particles start anywhere in a box of this size around the object.
    Vec2 area = {};

    /// Relative to the object's rotation; each particle strays up to `spread` to either side.
    float direction = 90;
    float spread = 20;
    float speed = 2;
    Vec2 gravity = {};

    /// Degrees a second, at most, in either direction.
    float spin = 0;

    float start_size = 0.3f;
    float end_size = 0.8f;
    Color start_color = Color::White();
    Color end_color = Color::White().WithAlpha(0);

    /// The share by which a particle's speed, size and lifetime may fall short.
    float variation = 0.3f;

    /// The particles move with the object, like a flame, instead of staying behind in the world.
    bool attached = false;
};

/// Gives off particles in game time. Only their births are recorded; where they are is worked out when they are drawn.
class ParticleEmitter : public Renderer {
public:
    ParticleStyle style;

    /// Switching this off lets the living particles finish.
    bool emitting = true;

    ParticleEmitter() = default;
    explicit ParticleEmitter(const ParticleStyle& particle_style, int order = 0);

    /// Gives off that many at once.
    void Burst(int count);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void CopyTo(Object& target) const override;

private:
    struct Particle {
        double birth;
        float lifetime;
        Vec2 origin;
        Vec2 velocity;
        float scale;
        float spin;
    };

    void OnLateFrame() override;
    Rect LocalBounds() const override;
    void Draw(Painter& painter, const Affine& to_screen) const override;

    /// From the object's space to the one that the particles live in.
    Affine ToParticleSpace() const;
    void Emit(const Affine& place, double birth);
    Vec2 PositionOf(const Particle& particle) const;

    /// Seeds each emitter differently without drawing from the stream of the game.
    static inline Static<std::uint64_t> emitter_count_;

    std::deque<Particle> particles_;
    RandomStream random_{++*emitter_count_};
    float owed_ = 0;
    Vec2 last_origin_;
    std::int64_t last_frame_ = -2;
};

}  // namespace zentrail
