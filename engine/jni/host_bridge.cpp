// The JNI side of the host channel: text to the host through the host class's static
// "RecieveCppMessage", text from the host through the exported native entry. A thin transport:
// what the text means is the game's business.
#include <jni.h>

#include <climits>
#include <string>

#include "../core/log.h"
#include "../platform/host_channel.h"
#include "java_text.h"

namespace {

constexpr const char* kHostClass = "net/vexa/Pellavine/AndroidNDKHelper";
constexpr const char* kReceiveMethod = "RecieveCppMessage";
constexpr const char* kReceiveSignature = "(Ljava/lang/String;)V";

JavaVM* javaVm = nullptr;
// Resolved once at load: FindClass on a native thread only sees the system class loader, not
// the application's, so it could not find the host class later.
jclass hostClass = nullptr;
jmethodID receiveMethod = nullptr;

// The calling thread's JNI environment for one call, attaching the thread first when the JVM
// does not know it (an engine thread) and detaching it again afterwards.
class ThreadEnv {
public:
    ThreadEnv() {
        if (!javaVm) return;
        void* env = nullptr;
        jint state = javaVm->GetEnv(&env, JNI_VERSION_1_6);
        if (state == JNI_OK) {
            env_ = static_cast<JNIEnv*>(env);
        } else if (state == JNI_EDETACHED &&
                   javaVm->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr) == JNI_OK) {
            attached_ = true;
        } else {
            env_ = nullptr;
        }
    }
    ~ThreadEnv() {
        if (attached_) javaVm->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;
    JNIEnv* get() const { return env_; }

private:
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

void sendToJava(const std::string& text) {
    ThreadEnv thread;
    JNIEnv* env = thread.get();
    if (!env || !hostClass || !receiveMethod) return;
    std::u16string utf16 = eng::jni::utf16FromUtf8(text);
    if (utf16.size() > static_cast<size_t>(INT_MAX)) return;
    jstring message = env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                     static_cast<jsize>(utf16.size()));
    if (!message) {
        env->ExceptionClear();
        eng::log::warn("jni", "no memory for a message to the host; dropped");
        return;
    }
    env->CallStaticVoidMethod(hostClass, receiveMethod, message);
    // The host's own failure must not stay pending in the engine's thread.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        eng::log::warn("jni", "the host threw while receiving a message");
    }
    env->DeleteLocalRef(message);
}

void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    javaVm = vm;
    // Loaded again (a library that depends on this one exports this entry too): start afresh.
    if (hostClass) env->DeleteGlobalRef(hostClass);
    hostClass = nullptr;
    receiveMethod = nullptr;

    jclass local = env->FindClass(kHostClass);
    if (!local) {
        clearPendingException(env);
        eng::log::info("jni", "no host class %s: messages to the host are dropped", kHostClass);
        return JNI_VERSION_1_6;
    }
    jmethodID method = env->GetStaticMethodID(local, kReceiveMethod, kReceiveSignature);
    if (!method) {
        clearPendingException(env);
        env->DeleteLocalRef(local);
        eng::log::info("jni", "no host method %s: messages to the host are dropped", kReceiveMethod);
        return JNI_VERSION_1_6;
    }
    hostClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!hostClass) {
        clearPendingException(env);
        return JNI_VERSION_1_6;
    }
    receiveMethod = method;
    eng::HostChannel::getInstance()->setHostSink(sendToJava);
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    eng::HostChannel::getInstance()->setHostSink(nullptr);
    JNIEnv* env = nullptr;
    if (hostClass && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK)
        env->DeleteGlobalRef(hostClass);
    hostClass = nullptr;
    receiveMethod = nullptr;
    javaVm = nullptr;
}

// Runs on whichever thread the host calls from; the channel hands the text to the main thread.
extern "C" JNIEXPORT void JNICALL Java_net_vexa_Pellavine_AndroidNDKHelper_CPPNativeCallHandler(
    JNIEnv* env, jclass, jstring text) {
    if (!text) return;
    jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) return;  // out of memory: the JVM has an exception pending for the caller
    std::string utf8 = eng::jni::utf8FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length)));
    env->ReleaseStringChars(text, chars);
    eng::HostChannel::getInstance()->receiveFromHost(utf8);
}
