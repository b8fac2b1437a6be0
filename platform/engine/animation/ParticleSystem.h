// Sparks, steam or crumbs, thrown out from the node's position as a ".plist" file describes (see
// docs/asset-formats.md). It starts by itself in the running scene and has no content size, so it takes no touch.
//
// A missing or damaged file is reported and leaves a system that emits nothing.
#pragma once

#include "engine/animation/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace lantern {

class Texture;

class ParticleSystem : public Node {
public:
    static constexpr double endless = -1;

    static Ref<ParticleSystem> create(std::string_view file);
    explicit ParticleSystem(std::string_view file);

    const std::string& file() const { return file_; }
    /// Draws every particle with this picture in place of the file's.
    void setPicture(std::string_view file);
    /// For how many seconds from its start it emits, or `endless`.
    void setDuration(double seconds) { recipe_.duration = seconds; }
    void setRemoveWhenFinished(bool remove) { removesWhenFinished_ = remove; }

    /// Whether it has stopped emitting and its last particle is gone.
    bool isFinished() const;
    std::size_t particleCount() const { return particles_.size(); }

protected:
    void update(double seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double age = 0;
        double life = 0;
        double size = 0;
        double rotation = 0;
        double spin = 0;
        Color color;
        std::size_t picture = 0;
    };

    void emitSteadily(double seconds);
    void emitBursts();
    void emit(Vec2 origin, std::optional<Color> color, double age);
    void move(Particle& particle, double seconds) const;

    std::string file_;
    ParticleRecipe recipe_;
    std::vector<Ref<Texture>> textures_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    /// The fraction of a particle that the steady flow still owes.
    double owed_ = 0;
    std::size_t nextBurst_ = 0;
    bool removesWhenFinished_ = false;
};

} // namespace lantern
