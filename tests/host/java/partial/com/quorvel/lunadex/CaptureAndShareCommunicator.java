// A class whose methods exist but fail: every call throws, or is an instance method.
package com.quorvel.lunadex;

public final class CaptureAndShareCommunicator {
    public static void checkAllPermission() { throw new IllegalStateException("no permission service"); }

    public static void captureSaveGallery(String path) { throw new IllegalStateException("no gallery"); }

    public void captureShare(String path) {}
}
