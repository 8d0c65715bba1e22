// Test stand-in of the activity: records the start-up handshake.
package com.quorvel.lunadex;

import lunadextest.CallLog;

public final class AppActivity {
    public static void initCommunicator() { CallLog.record("AppActivity.initCommunicator"); }
}
