package net.vexa.Pellavine;

import java.util.ArrayList;
import java.util.List;

// The host side of the bridge as a test sees it: it records what native code sends.
public final class AndroidNDKHelper {
    public static final class Received {
        public final String message;
        public final Thread thread;

        Received(String message, Thread thread) {
            this.message = message;
            this.thread = thread;
        }
    }

    private static final List<Received> received = new ArrayList<>();

    private AndroidNDKHelper() {}

    public static void RecieveCppMessage(String message) {
        synchronized (received) {
            received.add(new Received(message, Thread.currentThread()));
        }
    }

    static native void CPPNativeCallHandler(String message);

    // Everything received since the last call.
    static List<Received> takeReceived() {
        synchronized (received) {
            List<Received> taken = new ArrayList<>(received);
            received.clear();
            return taken;
        }
    }
}
