// A picture (an asset or a downloaded promotion image) as the texture cache decodes it, at once
// and on a worker.
#include "engine/core/director.h"
#include "engine/core/image_size.h"
#include "engine/core/texture.h"
#include "fuzz_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpStage();
    std::string path = fuzz::writeInput("fuzz.png", data, size);
    int width = 0, height = 0;
    (void)eng::readImageSize(path, width, height);
    eng::TextureCache* cache = eng::Director::getInstance()->getTextureCache();
    (void)cache->addImage(path);
    cache->removeAllTextures();
    // As a screen's scene file names it: decoded on a worker, taken for the first draw.
    cache->preload({path});
    (void)cache->addImage(path)->surface();
    cache->removeAllTextures();
    return 0;
}
