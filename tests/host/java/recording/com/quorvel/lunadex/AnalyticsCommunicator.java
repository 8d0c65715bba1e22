// Test stand-in: records analytics events.
package com.quorvel.lunadex;

import lunadextest.CallLog;

public final class AnalyticsCommunicator {
    public static void callAnalyticsEvent(String category, String action, String label) {
        CallLog.record("AnalyticsCommunicator.callAnalyticsEvent", category, action, label);
    }
}
