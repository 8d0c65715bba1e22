// Test stand-in: records pages opened and answers the country code that the test set.
package com.quorvel.lunadex;

import lunadextest.CallLog;

public final class DeviceCommunicator {
    public static void goUrlLink(String url) { CallLog.record("DeviceCommunicator.goUrlLink", url); }

    public static String getCountryCode() {
        CallLog.record("DeviceCommunicator.getCountryCode");
        return CallLog.countryCode();
    }
}
