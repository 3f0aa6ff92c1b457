// The application object the engine drives through the life of the process: the start-up
// steps, then the background and foreground calls. It holds no state of its own.
#pragma once

#include <memory>

#include "engine/core/application.h"

class GameApp : public eng::Application {
public:
    GameApp();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// What the native library calls when the host loads it (and the desktop entry in its place):
// one debug line under "main", then the single GameApp.
std::unique_ptr<GameApp> nativeStartHook();
