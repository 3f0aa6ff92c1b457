// A particle definition as the game loads it, then a second of emission and drawing.
#include "engine/core/director.h"
#include "engine/core/render_queue.h"
#include "engine/core/scene.h"
#include "engine/core/texture.h"
#include "engine/render/particle_system.h"
#include "fuzz_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpStage();
    std::string file = fuzz::writeInput("fuzz.plist", data, size);
    auto system = eng::ParticleSystem::create(file);
    eng::RenderQueue queue;
    for (int frame = 0; frame < 30; ++frame) {
        system->update(1.f / 30.f);
        if (frame % 10 == 0) system->draw(queue, system->getNodeToWorldTransform(), eng::DrawState());
    }
    return 0;
}
