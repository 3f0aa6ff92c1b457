package net.vexa.Pellavine;

// Natives of the bridge's test library, kept off the host class.
final class BridgeTestNatives {
    private BridgeTestNatives() {}

    // Marks the calling thread as the engine's main thread; the game receiver answers each
    // message with "echo:" and the message.
    static native void installEchoReceiver();

    // Runs what other threads have handed to the main thread.
    static native void pump();

    static native boolean hasHostSink();

    // Sends the text to the host from a new native thread and waits for it.
    static native void sendFromNativeThread(String text);

    static void loadLibraries() {
        System.load(System.getProperty("pellavine.jni"));
        System.load(System.getProperty("pellavine.jni.test"));
    }
}
