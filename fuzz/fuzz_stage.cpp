/*
 * Prepares one process for many fuzz runs. The first setUpStage call builds the scratch folder,
 * settings, asset paths, view and an empty running scene; later calls return at once. writeInput
 * needs that call first, because the folder it writes to is named there.
 */
#include "fuzz_stage.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/view.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/settings.h"

namespace fuzz {

namespace {
std::string& scratch() {
    static std::string dir;
    return dir;
}
}  // namespace

void setUpStage() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::log::setQuiet(true);
    // Every input that must be a file is written there: in memory when the machine has a place.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                            : std::filesystem::temp_directory_path();
    // The process id in the name keeps parallel fuzz processes from overwriting each other's
    // inputs.
    scratch() = (base / ("pellavine-fuzz-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(scratch());
    // A folder that does not exist: the table lives in memory and no input waits on the disk.
    eng::UserDefault::getInstance()->open(scratch() + "/none/settings.sqlite");
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setAssetRoot(PELLAVINE_ASSET_DIR);
    files->setSearchPaths({scratch(), "Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"});
    auto view = eng::GLView::create("fuzz");
    view->setFrameSize(640.f, 960.f);
    view->setDesignResolutionSize(640.f, 960.f, eng::ResolutionPolicy::ExactFit);
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 30.0);
    director->runWithScene(eng::Scene::create());
    // The string inside scratch() was built before this handler is registered, so at exit the
    // handler runs first and can still read the path.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch(), ignored);
    });
}

std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = scratch() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    // Each call replaces the former content; if the file cannot be opened, the path is returned
    // all the same.
    if (f) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace fuzz
