package net.vexa.Pellavine;

import java.util.List;

// The host's banner report sent from Java reaches the game's bridge, which stores the height and
// asks the host to hide the banner; from the main thread at once, from another thread once the
// frame loop has run.
public final class GameBridgeTestMain {
    private static int failures = 0;

    static native void startGame(String dataDir);
    static native void stepFrame();
    static native int storedInt(String key);
    static native void stopGame();

    private static void check(boolean condition, String what) {
        if (!condition) {
            System.err.println("FAILED: " + what);
            ++failures;
        }
    }

    private static boolean contains(List<AndroidNDKHelper.Received> received, String message) {
        for (AndroidNDKHelper.Received r : received)
            if (r.message.equals(message)) return true;
        return false;
    }

    private static String report(int height) {
        return "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"" + height + "\"}}";
    }

    public static void main(String[] args) throws Exception {
        System.load(System.getProperty("pellavine.game.jni"));
        startGame(System.getProperty("pellavine.data"));
        List<AndroidNDKHelper.Received> asked = AndroidNDKHelper.takeReceived();
        check(contains(asked, "{\"calling_method_name\":\"loadAdMobBanner\",\"calling_method_params\":{\"bundleid\":\"loadADMob\"}}"),
              "the game asks the host for a banner, got " + asked.size() + " message(s)");
        // The launch's first screen stores the height as 0 until the host reports one.
        check(storedInt("adData") == 0, "banner height 0 before the host reports it, got " + storedInt("adData"));

        AndroidNDKHelper.CPPNativeCallHandler(report(150));
        check(storedInt("adData") == 150, "the report from the main thread stores adData 150, got " + storedInt("adData"));
        check(contains(AndroidNDKHelper.takeReceived(), "{\"calling_method_name\":\"hideAd\"}"), "the bridge sends hideAd");

        Thread other = new Thread(() -> AndroidNDKHelper.CPPNativeCallHandler(report(88)));
        other.start();
        other.join();
        check(storedInt("adData") == 150, "a report from another thread waits for the main thread");
        stepFrame();
        check(storedInt("adData") == 88, "the handed-over report stores adData 88, got " + storedInt("adData"));

        AndroidNDKHelper.CPPNativeCallHandler("{not json");
        check(storedInt("adData") == 88, "unparseable text changes nothing");
        stopGame();

        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("game bridge: all checks passed");
    }
}
