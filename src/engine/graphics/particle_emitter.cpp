/*
 * Gives off particles and draws them from what was recorded at their birth. Each late frame first
 * drops expired particles from the front of the queue, then adds the births that the rate owes for
 * the frame. Bounds and drawing both derive positions from the age, so nothing is moved from frame
 * to frame. Particles live in world space, or in the object's own space when attached, and
 * `ToParticleSpace` links the two.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/core/time.h"
#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace zentrail {
namespace {

Sprite Disc() {
    static const Sprite disc =
        Sprite::FromSvg("disc", R"(<svg viewBox="0 0 32 32"><circle cx="16" cy="16" r="15" fill="#fff"/></svg>)");
    return disc;
}

// The subtraction is done in double, so ages stay precise when the clock has run for long.
float AgeAt(double birth) { return static_cast<float>(Time::Now() - birth); }

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleStyle& particle_style, int order) : style(particle_style) {
    sorting_order = order;
}

// Works whether or not `emitting` is set, and leaves the count of owed births alone.
void ParticleEmitter::Burst(int count) {
    const Affine place = ToParticleSpace();
    for (int i = 0; i < count; ++i) Emit(place, Time::Now());
}

void ParticleEmitter::CopyTo(Object& target) const {
    CopyBasicsTo(target.Add<ParticleEmitter>(style)).emitting = emitting;
}

void ParticleEmitter::OnLateFrame() {
    // Only the front is examined, so a short-lived particle may wait behind one that lasts longer;
    // `Draw` skips it meanwhile.
    while (!particles_.empty() && AgeAt(particles_.front().birth) >= particles_.front().lifetime)
        particles_.pop_front();
    if (!emitting || style.rate <= 0) return;

    // Births are spread over the frame and over the way travelled in it, so that a fast emitter leaves no gaps.
    Affine place = ToParticleSpace();
    const Vec2 origin = place.origin;
    // The last origin counts only if the previous frame emitted too. After a pause, births start
    // at the present place instead of being strewn along the way since.
    const Vec2 before = last_frame_ == Time::FrameCount() - 1 ? last_origin_ : origin;
    // The fraction left over is carried to the next frame. At a rate of 20 and a frame of 0.06 s,
    // 1.2 are owed: one is born 0.01 s ago, a sixth of the way back, and 0.2 remain. A frame of no
    // length emits nothing, which also avoids dividing by zero.
    for (owed_ += style.rate * Time::Delta(); owed_ >= 1 && Time::Delta() > 0; --owed_) {
        const float age = (owed_ - 1) / style.rate;
        place.origin = Lerp(origin, before, age / Time::Delta());
        Emit(place, Time::Now() - age);
    }
    last_origin_ = origin;
    last_frame_ = Time::FrameCount();
}

Rect ParticleEmitter::LocalBounds() const {
    if (particles_.empty()) return {};
    const Vec2 first = PositionOf(particles_.front());
    Rect bounds{first, first};
    for (const Particle& particle : particles_) bounds = bounds.Including(PositionOf(particle));
    return ToParticleSpace().Inverse()(bounds.Grown(std::max(style.start_size, style.end_size)));
}

void ParticleEmitter::Draw(Painter& painter, const Affine& to_screen) const {
    if (particles_.empty()) return;
    const Affine view = to_screen * ToParticleSpace().Inverse();
    const Sprite sprite = style.sprite ? style.sprite : Disc();
    // Scaled to a width of 1, so the style's sizes are widths: a 64 by 32 sprite gives (1, 0.5).
    const Vec2 shape = sprite.Size() / sprite.Size().x;
    const Raster& raster = painter.RasterOf(sprite, view, shape * std::max(style.start_size, style.end_size) * 0.7f);

    for (const Particle& particle : particles_) {
        const float age = AgeAt(particle.birth);
        const float progress = age / particle.lifetime;
        if (progress >= 1) continue;
        const Vec2 heading = Vec2::Right().Rotated(particle.spin * age);
        const Affine place{heading, {-heading.y, heading.x}, PositionOf(particle)};
        const float size = Lerp(style.start_size, style.end_size, progress) * particle.scale;
        painter.DrawRaster(raster, view * place, Rect::Around({}, shape * size),
                           Lerp(style.start_color, style.end_color, progress) * color);
    }
}

Affine ParticleEmitter::ToParticleSpace() const { return style.attached ? Affine{} : object().ToWorld(); }

void ParticleEmitter::Emit(const Affine& place, double birth) {
    // Values only fall short, never exceed: a lifetime of 0.6 with a variation of 0.3 lies between
    // 0.42 and 0.6.
    const auto varied = [&](float value) { return value * random_.Float(1 - style.variation, 1); };
    const auto either_way = [&](float most) { return random_.Float(-most, most); };
    // Normalizing drops the object's scale, which would otherwise change the speed.
    const Vec2 heading =
        place.Direction(Vec2::Right().Rotated(style.direction + either_way(style.spread))).Normalized();
    particles_.push_back({.birth = birth,
                          .lifetime = varied(style.lifetime),
                          .origin = place(Vec2{either_way(style.area.x / 2), either_way(style.area.y / 2)}),
                          .velocity = heading * varied(style.speed),
                          .scale = varied(1),
                          .spin = either_way(style.spin)});
}

Vec2 ParticleEmitter::PositionOf(const Particle& particle) const {
    // An expired particle still in the queue stays where its life ended, so it does not stretch
    // the bounds any further.
    const float age = std::min(AgeAt(particle.birth), particle.lifetime);
    return particle.origin + particle.velocity * age + style.gravity * (age * age / 2);
}

}  // namespace zentrail
