// Natives of the game bridge's Java test: a stage with one screen that asks for a banner, the
// frame loop stepped by hand, and the stored banner height read back.
#include <jni.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "base/load_banner.h"
#include "base/stored_settings.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/view.h"
#include "engine/platform/host_channel.h"
#include "engine/platform/settings.h"

namespace {
std::unique_ptr<GameApp> app;
}  // namespace

// The calling Java thread becomes the main thread; the game starts as the native library would
// start it, then a screen asks the host for its banner.
extern "C" JNIEXPORT void JNICALL Java_net_vexa_Pellavine_GameBridgeTestMain_startGame(JNIEnv* env, jclass,
                                                                                       jstring dataDir) {
    const char* dir = env->GetStringUTFChars(dataDir, nullptr);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::UserDefault::getInstance()->open(std::string(dir) + "/settings.sqlite");
    env->ReleaseStringUTFChars(dataDir, dir);

    eng::HostChannel::markMainThread();
    app = nativeStartHook();
    app->applicationDidFinishLaunching();
    stored::bannerAllowed.set(true);
    auto scene = eng::Scene::create();
    auto screen = std::make_shared<loadBanner>();
    loadBanner* raw = screen.get();
    scene->addChild(screen);
    eng::Director::getInstance()->replaceScene(scene);
    raw->setSceneScale(raw);
}

extern "C" JNIEXPORT void JNICALL Java_net_vexa_Pellavine_GameBridgeTestMain_stepFrame(JNIEnv*, jclass) {
    eng::Director::getInstance()->step(1.f / 30.f);
}

extern "C" JNIEXPORT jint JNICALL Java_net_vexa_Pellavine_GameBridgeTestMain_storedInt(JNIEnv* env, jclass,
                                                                                       jstring key) {
    const char* name = env->GetStringUTFChars(key, nullptr);
    std::string text;
    bool present = eng::UserDefault::getInstance()->textForKey(name, text);
    int value = present ? eng::UserDefault::getInstance()->getIntegerForKey(name, 0) : -1;
    env->ReleaseStringUTFChars(key, name);
    return value;
}

extern "C" JNIEXPORT void JNICALL Java_net_vexa_Pellavine_GameBridgeTestMain_stopGame(JNIEnv*, jclass) {
    eng::Director::getInstance()->reset();
    app.reset();
    eng::UserDefault::getInstance()->close();
}
