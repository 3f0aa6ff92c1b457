// Test-only natives for the bridge's Java test host: an echoing game receiver, the main-thread
// pump, and a send from an engine thread that the JVM has never seen.
#include <jni.h>

#include <string>
#include <thread>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/jni/java_text.h"
#include "engine/platform/host_channel.h"

namespace {

std::string textOf(JNIEnv* env, jstring text) {
    const jchar* chars = env->GetStringChars(text, nullptr);
    std::string utf8 = eng::jni::utf8FromUtf16(std::u16string_view(
        reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(env->GetStringLength(text))));
    env->ReleaseStringChars(text, chars);
    return utf8;
}

}  // namespace

// Without an entry of its own, the JVM would find the bridge library's through this library's
// dependencies and run it a second time.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) { return JNI_VERSION_1_6; }

// The calling Java thread becomes the engine's main thread.
extern "C" JNIEXPORT void JNICALL Java_net_vexa_Pellavine_BridgeTestNatives_installEchoReceiver(JNIEnv*, jclass) {
    eng::HostChannel::markMainThread();
    eng::HostChannel::getInstance()->setGameReceiver(
        [](const std::string& text) { eng::HostChannel::getInstance()->sendToHost("echo:" + text); });
}

extern "C" JNIEXPORT void JNICALL Java_net_vexa_Pellavine_BridgeTestNatives_pump(JNIEnv*, jclass) {
    eng::Director::getInstance()->getScheduler()->runMainThreadQueue();
}

extern "C" JNIEXPORT jboolean JNICALL Java_net_vexa_Pellavine_BridgeTestNatives_hasHostSink(JNIEnv*, jclass) {
    return eng::HostChannel::getInstance()->hasHostSink() ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT void JNICALL Java_net_vexa_Pellavine_BridgeTestNatives_sendFromNativeThread(
    JNIEnv* env, jclass, jstring text) {
    std::string utf8 = textOf(env, text);
    std::thread sender([utf8] { eng::HostChannel::getInstance()->sendToHost(utf8); });
    sender.join();
}
