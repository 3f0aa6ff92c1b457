package net.vexa.Pellavine;

import java.util.List;

// Drives the bridge both ways: host to game on the main thread and on another Java thread, game
// to host from the main thread and from a native thread the JVM has never seen.
public final class BridgeTestMain {
    private static int failures = 0;

    private static void check(boolean condition, String what) {
        if (!condition) {
            System.err.println("FAILED: " + what);
            ++failures;
        }
    }

    private static void expectOne(List<AndroidNDKHelper.Received> received, String message, String what) {
        check(received.size() == 1, what + ": one message, got " + received.size());
        if (received.size() == 1) check(received.get(0).message.equals(message), what + ": got \"" + received.get(0).message + "\"");
    }

    public static void main(String[] args) throws Exception {
        BridgeTestNatives.loadLibraries();
        Thread main = Thread.currentThread();
        BridgeTestNatives.installEchoReceiver();
        check(BridgeTestNatives.hasHostSink(), "the library installs a host sink");

        AndroidNDKHelper.CPPNativeCallHandler("from main");
        List<AndroidNDKHelper.Received> atOnce = AndroidNDKHelper.takeReceived();
        expectOne(atOnce, "echo:from main", "main-thread message answered at once");

        String unusual = "Gr\u00fc\u00dfe \ud83c\udf38 a\u0000b";
        AndroidNDKHelper.CPPNativeCallHandler(unusual);
        expectOne(AndroidNDKHelper.takeReceived(), "echo:" + unusual, "non-ASCII and NUL survive both ways");

        Thread other = new Thread(() -> AndroidNDKHelper.CPPNativeCallHandler("from a Java thread"));
        other.start();
        other.join();
        check(AndroidNDKHelper.takeReceived().isEmpty(), "other-thread message waits for the main thread");
        BridgeTestNatives.pump();
        List<AndroidNDKHelper.Received> pumped = AndroidNDKHelper.takeReceived();
        expectOne(pumped, "echo:from a Java thread", "other-thread message answered by the pump");
        if (pumped.size() == 1) check(pumped.get(0).thread == main, "the pumped answer comes from the main thread");
        BridgeTestNatives.pump();
        check(AndroidNDKHelper.takeReceived().isEmpty(), "a second pump delivers nothing twice");

        BridgeTestNatives.sendFromNativeThread("from a native thread");
        List<AndroidNDKHelper.Received> attached = AndroidNDKHelper.takeReceived();
        expectOne(attached, "from a native thread", "a native thread reaches the host");
        if (attached.size() == 1) {
            Thread sender = attached.get(0).thread;
            check(sender != main, "the native thread was attached as a thread of its own");
            sender.join(5000);
            check(!sender.isAlive(), "the attached native thread was detached");
        }

        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("bridge: all checks passed");
    }
}
