package net.vexa.Pellavine;

// Runs without the host class on the class path: the library loads, installs no sink, and a
// message to the host is dropped without harm.
public final class MissingHostMain {
    public static void main(String[] args) {
        BridgeTestNatives.loadLibraries();
        BridgeTestNatives.installEchoReceiver();
        BridgeTestNatives.sendFromNativeThread("nobody listens");
        BridgeTestNatives.pump();
        if (BridgeTestNatives.hasHostSink()) {
            System.err.println("FAILED: a sink was installed without a host class");
            System.exit(1);
        }
        System.out.println("bridge without host: all checks passed");
    }
}
