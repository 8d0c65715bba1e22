// A class that exists with the wrong methods: same names, other signatures or not static.
package com.quorvel.lunadex;

public final class DeviceCommunicator {
    public static void goUrlLink(String url, String extra) {}

    public static int getCountryCode() { return 82; }
}
