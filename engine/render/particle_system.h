// Particle systems loaded from definition files (docs/particle-format.md). A system starts
// emitting when created; particles live in the parent's space. A definition that cannot be read
// is logged and gives an empty system.
#pragma once

#include <memory>
#include <string>

#include "../core/node.h"

namespace eng {

class ParticleSystem : public Node {
public:
    static std::shared_ptr<ParticleSystem> create(const std::string& file);
    ~ParticleSystem() override;

    // Restarts from the beginning: clears live particles and emits again. Traced as `particle`
    // with the node's name and "start", so that a script can see a burst.
    void resetSystem();
    // Stops emitting; live particles finish their lives. Traced as `particle` ... "stop".
    void stopSystem();
    bool isActive() const;
    size_t getParticleCount() const;
    const std::string& getFileName() const;

    // Stepped every frame while on the stage.
    void onEnter() override;
    void update(float dt) override;
    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, const DrawState& state) override;

    ParticleSystem();
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
