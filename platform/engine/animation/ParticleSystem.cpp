/*
 * Runs and draws the particles of one recipe. An update moves the living ones, emits the steady
 * stream and the bursts that have come due, and then drops those whose life is over. The time
 * elapsed, the particles owed and the next burst carry the emission from frame to frame. A loose
 * recipe keeps positions in the world and another keeps them in the system's own space, and draw
 * picks its transform to match.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr std::size_t mostParticles = 2000;
constexpr Vec2 up{0, 1};

double pick(ParticleRecipe::Range range)
{
    return blend(range.lowest, range.highest, randomReal(0, 1));
}

// The square root spreads the points evenly: a quarter of a disc lies within half its radius, and
// a draw of 0.25 gives a distance of 0.25, half of the largest, 0.5.
Vec2 randomPointIn(Size ellipse)
{
    const double distance = std::sqrt(randomReal(0, 1)) / 2;
    return ellipse.at(up.rotated(randomReal(0, 360)) * distance);
}

// The two overloads let along work on numbers and colours alike.
double mix(double from, double to, double fraction)
{
    return blend(from, to, fraction);
}

Color mix(Color from, Color to, double fraction)
{
    const auto channel = [fraction](double p, double q) {
        return static_cast<std::uint8_t>(std::lround(blend(p, q, fraction)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// The value at this fraction, below 1, of a ramp whose stops are evenly spread.
template <class T>
T along(const std::vector<T>& stops, double fraction)
{
    // There must be at least one stop, or this would wrap around. With three stops and a fraction
    // of 0.75, place is 1.5, so the result lies halfway between the second and the third.
    const std::size_t last = stops.size() - 1;
    const double place = fraction * static_cast<double>(last);
    const auto index = static_cast<std::size_t>(place);
    return mix(stops[index], stops[std::min(index + 1, last)], place - std::floor(place));
}

} // namespace

Ref<ParticleSystem> ParticleSystem::create(std::string_view file)
{
    return make<ParticleSystem>(file);
}

ParticleSystem::ParticleSystem(std::string_view file) : file_(file), recipe_(ParticleRecipe::read(file))
{
    // One entry for each picture, in the same order, as a particle holds its picture as an index
    // into this list. Draw skips the entries that are null.
    for (const std::string& picture : recipe_.pictures)
        textures_.push_back(textures().get(picture));
}

void ParticleSystem::setPicture(std::string_view file)
{
    // The number of entries stays the same, so the indices in living particles still hold, and
    // those particles change their picture too.
    std::ranges::fill(textures_, textures().get(file));
}

bool ParticleSystem::isFinished() const
{
    const bool flows = recipe_.duration < 0 || elapsed_ < recipe_.duration;
    return !flows && nextBurst_ == recipe_.bursts.size() && particles_.empty();
}

void ParticleSystem::update(double seconds)
{
    // The living move before any are added, because emit already moves a new particle by its own
    // age.
    for (Particle& particle : particles_)
        move(particle, seconds);
    emitSteadily(seconds);
    // The steady stream needs the time at the start of the frame and the bursts the time at its
    // end, so this stands between them.
    elapsed_ += seconds;
    emitBursts();
    // Done after emitting, as a new particle may already be past its life in a long frame. What is
    // left has an age below its life, which keeps the fraction in draw below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (removesWhenFinished_ && isFinished())
        removeFromParent();
}

void ParticleSystem::emitSteadily(double seconds)
{
    // Only the part of the frame before the end counts: with a duration of 1 and 0.9 elapsed, a
    // frame of 0.3 flows for 0.1.
    const double flowing = recipe_.duration < 0 ? seconds : std::clamp(recipe_.duration - elapsed_, 0.0, seconds);
    owed_ = std::min(owed_ + recipe_.rate * flowing, static_cast<double>(mostParticles));
    // Each starts as old as it would be by now, or a fast stream would fall in clumps, one to a frame.
    while (owed_ >= 1) {
        owed_ -= 1;
        // At a rate of 100 with 2.5 owed, two particles start with ages of 0.015 and 0.005, and
        // 0.5 is carried over to the next frame.
        emit({}, std::nullopt, owed_ / recipe_.rate);
    }
}

void ParticleSystem::emitBursts()
{
    // Several bursts can come due in one frame. Each is passed once, and particles that find no
    // room are dropped, not made up for later.
    for (; nextBurst_ < recipe_.bursts.size() && recipe_.bursts[nextBurst_].time <= elapsed_; ++nextBurst_) {
        const ParticleRecipe::Burst& burst = recipe_.bursts[nextBurst_];
        for (int count = 0; count < burst.count && particles_.size() < mostParticles; ++count)
            emit(burst.position, burst.color, 0);
    }
}

void ParticleSystem::emit(Vec2 origin, std::optional<Color> color, double age)
{
    if (particles_.size() >= mostParticles)
        return;
    const Vec2 start = origin + randomPointIn(recipe_.area);
    // The spread is the whole angle: a direction of 90 with a spread of 30 gives headings from 75
    // to 105.
    const Vec2 heading = up.rotated(recipe_.direction + recipe_.spread * randomReal(-0.5, 0.5));
    // A loose particle takes its place in the world once and is then free of the system. A default
    // recipe has no pictures to pick from, but with no rate and no bursts it never gets here.
    particles_.push_back({
        .position = recipe_.loose ? toWorld(start) : start,
        .velocity = heading * pick(recipe_.speed),
        .life = pick(recipe_.life),
        .size = pick(recipe_.size),
        .rotation = pick(recipe_.rotation),
        .spin = pick(recipe_.spin),
        .color = color ? *color : randomElement(recipe_.colors),
        .picture = static_cast<std::size_t>(randomInt(0, static_cast<int>(textures_.size()) - 1)),
    });
    move(particles_.back(), age);
}

void ParticleSystem::move(Particle& particle, double seconds) const
{
    const Vec2 before = particle.velocity;
    // The exponential makes drag independent of the frame rate: two half steps shrink a velocity
    // by the same factor as one whole step.
    particle.velocity = (before + recipe_.gravity * seconds) * std::exp(-recipe_.drag * seconds);
    // The mean of the old and new velocity is exact under gravity alone: from rest, a gravity of
    // 10 moves a particle by 5 in one second.
    particle.position += blend(before, particle.velocity, 0.5) * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

// Added light comes out the same in any order, so those particles are drawn a picture at a time, which keeps the
// driver's batches few when a recipe mixes pictures.
void ParticleSystem::draw(Renderer& renderer, const DrawState& state)
{
    // World positions must not pass through the system's own transform again, so its inverse takes
    // that out of the state's.
    const Transform space = recipe_.loose ? state.transform * toWorldTransform().inverse() : state.transform;
    const auto drawParticle = [&](const Particle& particle, const Texture& texture) {
        const double spent = particle.age / particle.life;
        // The size is a width: 32 on a texture 64 wide gives a scale of 0.5 before the ramp, and
        // the height follows in proportion.
        const double scale = particle.size * along(recipe_.sizeOverLife, spent) / texture.size().width;
        const double rotation = particle.rotation + (recipe_.facesMotion ? up.angleTo(particle.velocity) : 0);
        const DrawState placed{space * Transform::placement(particle.position, rotation, {scale, scale}),
                               state.tint * particle.color * along(recipe_.colorOverLife, spent)};
        renderer.drawPicture(texture, {{}, texture.size()}, Rect::around({}, texture.size()), placed,
                             recipe_.additive ? Blend::additive : Blend::normal);
    };
    if (!recipe_.additive) {
        // With normal blending the order shows, so particles are drawn as they were emitted, the
        // newest on top.
        for (const Particle& particle : particles_) {
            if (const Texture* texture = textures_[particle.picture])
                drawParticle(particle, *texture);
        }
        return;
    }
    std::vector<const Texture*> drawn;
    for (const Ref<Texture>& texture : textures_) {
        // Entries can share a texture, as they do after setPicture; without this check each
        // particle would be drawn once for every such entry and come out too bright.
        if (!texture || std::ranges::find(drawn, texture.get()) != drawn.end())
            continue;
        drawn.push_back(texture.get());
        for (const Particle& particle : particles_) {
            if (textures_[particle.picture] == texture)
                drawParticle(particle, *texture);
        }
    }
}

} // namespace lantern
