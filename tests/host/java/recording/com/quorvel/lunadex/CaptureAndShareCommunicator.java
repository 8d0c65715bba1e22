// Test stand-in: records permission checks, gallery saves and shares.
package com.quorvel.lunadex;

import lunadextest.CallLog;

public final class CaptureAndShareCommunicator {
    public static void checkAllPermission() { CallLog.record("CaptureAndShareCommunicator.checkAllPermission"); }

    public static void captureSaveGallery(String path) {
        CallLog.record("CaptureAndShareCommunicator.captureSaveGallery", path);
    }

    public static void captureShare(String path) { CallLog.record("CaptureAndShareCommunicator.captureShare", path); }
}
