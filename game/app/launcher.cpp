// The program itself: shows the window's black first frame straight after exec, then loads the
// game behind it. The game is a library of its own because its sound, pictures, network and
// database bring about a hundred shared libraries, and loading them all before the first frame
// doubled the wait for the window; the launcher needs SDL alone.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/window_title.h"
#include "engine/app/first_window.h"
#include "engine/core/memory_release.h"

namespace {

// Beside the launcher in a build, in the library folder once installed.
std::string gameLibrary() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) return PELLAVINE_GAME_LIBRARY;  // left to the loader's own search
    for (const std::filesystem::path& candidate :
         {folder / PELLAVINE_GAME_LIBRARY, folder / PELLAVINE_INSTALLED_GAME_LIBRARY_DIR / PELLAVINE_GAME_LIBRARY})
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    return PELLAVINE_GAME_LIBRARY;
}

}  // namespace

int main(int argc, char** argv) {
    // Before the window: its GL driver starts a thread per core, and each thread keeps the heap
    // it first allocates from.
    eng::releaseFreedMemoryPromptly();
    eng::FirstWindow shown;
    eng::FirstWindowWish wish = eng::firstWindowWish(argc, argv);
    std::string noDisplay;  // the game says so itself, with its hint
    if (wish.wanted) shown = eng::showFirstWindow(wish.width, wish.height, wish.fullscreen, kWindowTitle, noDisplay);

    using Run = int (*)(int, char**, const eng::FirstWindow*);
    void* game = dlopen(gameLibrary().c_str(), RTLD_LAZY | RTLD_LOCAL);
    Run run = game ? reinterpret_cast<Run>(dlsym(game, "pellavine_run")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "pellavine: cannot load the game: %s\n", dlerror());
        return 1;
    }
    return run(argc, argv, &shown);
}
